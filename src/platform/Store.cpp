#include "platform/Store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace td {

namespace fs = std::filesystem;

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The statement every write runs; a file whose prefs table cannot take it is not a store.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;";

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

Store::~Store() { close(); }

void Store::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    rows_.clear();
}

bool Store::openFile(const std::string& file, std::string& error) {
    close();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Only reads until the file is known to be a store: one that is not is moved aside as it
    // was, not half converted to the journal mode below.
    if (!readable(error) || !setUp(error)) {
        close();
        return false;
    }
    return true;
}

bool Store::readable(std::string& error) {
    // A store whose file is damaged may still open: check its pages, then read every row once.
    // The full check, because the quick one does not compare the key index with the rows: a
    // file whose index has lost a key reads fine but writes that key as a second row.
    Statement check(db_, "PRAGMA integrity_check;");
    const int rc = check ? sqlite3_step(check.get()) : SQLITE_ERROR;
    const auto* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check.get(), 0) : nullptr;
    if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        error = "the file is damaged";
        return false;
    }
    Statement hasTable(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';");
    if (!hasTable) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (sqlite3_step(hasTable.get()) != SQLITE_ROW) return true;  // a new store: the table comes next
    return readRows(error) && takesWrites(error);
}

// Every row once, into memory: a row that cannot be read makes the file unreadable. Each value
// is taken in the row's own type, as SQLite converts it.
bool Store::readRows(std::string& error) {
    Statement probe(db_, "SELECT key, type, value FROM prefs;");
    if (!probe) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(probe.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(probe.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(probe.get(), 1));
        if (!key) continue;
        Row r;
        const std::string_view kind = type ? type : "";
        if (kind == "int") {
            r.type = Row::Type::Int;
            r.number = sqlite3_column_int64(probe.get(), 2);
        } else if (kind == "text") {
            r.type = Row::Type::Text;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(probe.get(), 2));
            r.text = text ? text : "";
        }
        rows_.emplace(key, std::move(r));  // the first of a key, as a lookup by key finds it
    }
    if (rc != SQLITE_DONE) {
        rows_.clear();
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool Store::takesWrites(std::string& error) const {
    // A prefs table of another shape (no unique key) reads fine but would refuse every write.
    Statement write(db_, kUpsert);
    if (!write) {
        error = std::string("the prefs table cannot be written: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool Store::setUp(std::string& error) {
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type TEXT NOT NULL CHECK (type IN ('int', 'text')),"
        "  value NOT NULL);";
    char* msg = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "cannot set up";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool Store::open(const std::string& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    path_ = (fs::path(directory) / "settings.db").string();
    std::string error;
    if (openFile(path_, error)) return true;

    // Keep the faulty file for whoever wants to look at it, and start from defaults.
    const std::string aside = path_ + ".unreadable-" + timestamp();
    fs::rename(path_, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    recoveryNote_ = "twentydays: the saved settings in " + path_ + " could not be read (" + error + "); moved to " + aside +
                    " and starting from defaults";
    std::cerr << recoveryNote_ << '\n';
    if (openFile(path_, error)) return true;

    recoveryNote_ += "; no store could be made there (" + error + "), settings will not be saved";
    std::cerr << "twentydays: no saved settings store at " << path_ << " (" << error << "); settings will not be saved\n";
    openFile(":memory:", error);  // the run goes on with settings that last for the run only
    return false;
}

const Store::Row* Store::row(std::string_view key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

std::optional<int> Store::findInt(const std::string& key) const {
    const Row* r = row(key);
    if (!r || r->type != Row::Type::Int || r->number < INT32_MIN || r->number > INT32_MAX) return std::nullopt;
    return static_cast<int>(r->number);
}

std::optional<std::string> Store::findString(const std::string& key) const {
    const Row* r = row(key);
    if (!r || r->type != Row::Type::Text) return std::nullopt;
    return r->text;
}

bool Store::has(const std::string& key) const { return row(key) != nullptr; }

void Store::write(const std::string& key, const char* type, const std::string& value, bool isInt, int intValue) {
    if (db_) {
        Statement q(db_, kUpsert);
        sqlite3_bind_text(q.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q.get(), 2, type, -1, SQLITE_STATIC);
        if (isInt)
            sqlite3_bind_int(q.get(), 3, intValue);
        else
            sqlite3_bind_text(q.get(), 3, value.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q.get()) == SQLITE_DONE) {
            Row& r = rows_[key];
            r.type = isInt ? Row::Type::Int : Row::Type::Text;
            r.number = intValue;
            r.text = isInt ? std::string() : value;
            ++revision_;
        } else {
            std::cerr << "twentydays: could not save '" << key << "': " << sqlite3_errmsg(db_) << '\n';
        }
    }
    if (onWrite) onWrite(key, value);
}

void Store::setInt(const std::string& key, int value) { write(key, "int", std::to_string(value), true, value); }

void Store::setString(const std::string& key, const std::string& value) { write(key, "text", value, false, 0); }

void Store::clear() {
    if (db_ && sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK) {
        rows_.clear();
        ++revision_;
    }
}

}  // namespace td
