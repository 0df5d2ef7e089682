// Where the local analytics keep their events: analytics.db in the save directory.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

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
// Files written before the export kept no day, time or install id: their tables gain the
// columns (old rows belong to no day) and the ad figures their day, once.
const char* const kUpgrades[] = {
    "ALTER TABLE events ADD COLUMN level INTEGER NOT NULL DEFAULT -1",
    "ALTER TABLE events ADD COLUMN rt REAL NOT NULL DEFAULT 0",
    "ALTER TABLE events ADD COLUMN at TEXT NOT NULL DEFAULT ''",
};

bool hasColumn(sqlite3* db, const char* table, const char* column) {
    sqlite3_stmt* q = nullptr;
    bool found = false;
    const std::string sql = std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = ?";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(q, 1, column, -1, SQLITE_STATIC);
        found = sqlite3_step(q) == SQLITE_ROW;
    }
    sqlite3_finalize(q);
    return found;
}

bool upgrade(sqlite3* db, char** message) {
    if (!hasColumn(db, "events", "at"))
        for (const char* sql : kUpgrades)
            if (sqlite3_exec(db, sql, nullptr, nullptr, message) != SQLITE_OK) return false;
    if (hasColumn(db, "ad_figures", "day")) return true;
    return sqlite3_exec(
               db,
               "BEGIN;"
               "ALTER TABLE ad_figures RENAME TO ad_figures_by_run;"
               "CREATE TABLE ad_figures ("
               "  run INTEGER NOT NULL, day INTEGER NOT NULL DEFAULT -1, format TEXT NOT NULL, op TEXT NOT NULL,"
               "  count INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (run, day, format, op));"
               "INSERT INTO ad_figures SELECT run, -1, format, op, count, value FROM ad_figures_by_run;"
               "DROP TABLE ad_figures_by_run;"
               "COMMIT;",
               nullptr, nullptr, message) == SQLITE_OK;
}

// 128 random bits as 32 hexadecimal digits: an id for the installation that says nothing of
// the player or the device.
std::string randomInstallId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(entropy()));
        id += part;
    }
    return id;
}
}  // namespace

bool LocalAnalytics::readOrMakeInstallId(std::string& error) {
    sqlite3_stmt* q = nullptr;
    const std::string made = randomInstallId();
    bool ok = sqlite3_prepare_v2(db_, "INSERT INTO install (id) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM install)", -1,
                                 &q, nullptr) == SQLITE_OK;
    if (ok) {
        bindText(q, 1, made);
        ok = sqlite3_step(q) == SQLITE_DONE;
    }
    sqlite3_finalize(q);
    q = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "SELECT id FROM install LIMIT 1", -1, &q, nullptr) == SQLITE_OK &&
         sqlite3_step(q) == SQLITE_ROW;
    if (ok) {
        const auto* text = sqlite3_column_text(q, 0);
        installId_ = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(q);
    if (!ok) error = file_ + " has no usable install id: " + sqlite3_errmsg(db_);
    return ok;
}

void LocalAnalytics::close() {
    flush();
    if (insert_) sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (count_) sqlite3_finalize(count_);
    count_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    installId_.clear();
}

bool LocalAnalytics::open(const std::string& directory, std::string& error) {
    close();
    std::error_code ec;
    makePrivateDirectory(directory, ec);
    file_ = (std::filesystem::path(directory) / "analytics.db").string();
    const std::string& file = file_;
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
        "  run INTEGER NOT NULL, day INTEGER NOT NULL DEFAULT -1, format TEXT NOT NULL, op TEXT NOT NULL,"
        "  count INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (run, day, format, op));"
        "CREATE TABLE IF NOT EXISTS install (id TEXT NOT NULL);"
        "INSERT INTO runs (started) VALUES (datetime('now'));";
    char* message = nullptr;
    const bool made = sqlite3_exec(db_, setup, nullptr, nullptr, &message) == SQLITE_OK;
    run_ = sqlite3_last_insert_rowid(db_);  // the run's row, before an upgrade inserts others
    if (!made || !upgrade(db_, &message) ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO events (run, kind, status, name1, name2, value, level, rt, at)"
                           " VALUES (?,?,?,?,?,?,?,?, strftime('%Y-%m-%d %H:%M:%S', 'now'))",
                           -1, &insert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(
            db_,
            "INSERT INTO ad_figures (run, day, format, op, count, value) VALUES (?1, ?2, ?3, ?4, 1, ?5) "
            "ON CONFLICT (run, day, format, op) DO UPDATE SET count = count + 1, value = value + excluded.value",
            -1, &count_, nullptr) != SQLITE_OK) {
        error = file + " is not a usable analytics store: " + oneLine(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        close();
        return false;
    }
    if (!readOrMakeInstallId(error)) {
        close();
        return false;
    }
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
    sqlite3_bind_int(insert_, 7, level_);
    sqlite3_bind_double(insert_, 8, realTime());
    sqlite3_step(insert_);
    sqlite3_reset(insert_);
    flush();
}

void LocalAnalytics::countAdFigure(std::string_view op, std::string_view format, double value, bool batched) {
    if (!count_) return;
    if (unflushed_ == 0) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(count_, 1, run_);
    sqlite3_bind_int(count_, 2, level_);
    bindText(count_, 3, format);
    bindText(count_, 4, op);
    sqlite3_bind_double(count_, 5, value);
    sqlite3_step(count_);
    sqlite3_reset(count_);
    ++unflushed_;
    if (!batched || unflushed_ >= kBatchRows) flush();
}

void LocalAnalytics::flush() {
    if (db_ && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (onCommit_) onCommit_();
    }
    unflushed_ = 0;
}

}  // namespace td
