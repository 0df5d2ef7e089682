// Where the local analytics keep their events: analytics.db in the save directory.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "platform/OneLine.h"
#include "platform/PrivateFiles.h"
#include "services/LocalAnalytics.h"

namespace td {

namespace {
// The ad network's outcomes are frequent and each worth little: they are committed 200 at a
// time, so a killed run loses at most that many. Everything else is committed as it happens.
constexpr int kBatchRows = 200;

// An empty view may have no data pointer, which SQLite would store as NULL and a NOT NULL
// column would refuse, losing the row: bind "" instead.
void bindText(sqlite3_stmt* statement, int column, std::string_view text) {
    sqlite3_bind_text(statement, column, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}
}  // namespace

void LocalAnalytics::close() {
    flush();
    if (insert_) sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (count_) sqlite3_finalize(count_);
    count_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool LocalAnalytics::open(const std::string& directory, std::string& error) {
    close();
    std::error_code ec;
    makePrivateDirectory(directory, ec);
    const std::string file = (std::filesystem::path(directory) / "analytics.db").string();
    makePrivateFile(file);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = "cannot open " + file + ": " + (db_ ? oneLine(sqlite3_errmsg(db_)) : "out of memory");
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY, started TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS events ("
        "  id INTEGER PRIMARY KEY, run INTEGER NOT NULL, kind TEXT NOT NULL, status TEXT NOT NULL,"
        "  name1 TEXT NOT NULL, name2 TEXT NOT NULL, value REAL NOT NULL);"
        // The ad network's figures as counts per run, format and outcome: a long run against
        // a network that never fills asks again and again, and each ask is worth a count.
        "CREATE TABLE IF NOT EXISTS ad_figures ("
        "  run INTEGER NOT NULL, format TEXT NOT NULL, op TEXT NOT NULL, count INTEGER NOT NULL, value REAL NOT NULL,"
        "  PRIMARY KEY (run, format, op));"
        "INSERT INTO runs (started) VALUES (datetime('now'));";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "INSERT INTO events (run, kind, status, name1, name2, value) VALUES (?,?,?,?,?,?)", -1,
                           &insert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(
            db_,
            "INSERT INTO ad_figures (run, format, op, count, value) VALUES (?1, ?2, ?3, 1, ?4) "
            "ON CONFLICT (run, format, op) DO UPDATE SET count = count + 1, value = value + excluded.value",
            -1, &count_, nullptr) != SQLITE_OK) {
        error = file + " is not a usable analytics store: " + oneLine(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        close();
        return false;
    }
    run_ = sqlite3_last_insert_rowid(db_);
    return true;
}

void LocalAnalytics::row(std::string_view kind, std::string_view status, std::string_view name1, std::string_view name2,
                         double value) {
    if (!insert_) return;
    if (unflushed_ == 0) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(insert_, 1, run_);
    bindText(insert_, 2, kind);
    bindText(insert_, 3, status);
    bindText(insert_, 4, name1);
    bindText(insert_, 5, name2);
    sqlite3_bind_double(insert_, 6, value);
    sqlite3_step(insert_);
    sqlite3_reset(insert_);
    flush();
}

void LocalAnalytics::countAdFigure(std::string_view op, std::string_view format, double value, bool batched) {
    if (!count_) return;
    if (unflushed_ == 0) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(count_, 1, run_);
    bindText(count_, 2, format);
    bindText(count_, 3, op);
    sqlite3_bind_double(count_, 4, value);
    sqlite3_step(count_);
    sqlite3_reset(count_);
    ++unflushed_;
    if (!batched || unflushed_ >= kBatchRows) flush();
}

void LocalAnalytics::flush() {
    if (db_ && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    unflushed_ = 0;
}

}  // namespace td
