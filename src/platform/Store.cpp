#include "platform/Store.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/PrivateFiles.h"

namespace td {

namespace fs = std::filesystem;

namespace {

// How long a read or write waits for another process that holds the file's lock.
constexpr int kBusyWaitMs = 2000;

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

// What stops a sound file from being used now: another process holding the lock, a read-only
// mount or permissions, a full disk, a failing device, no memory. The file is then left alone;
// any other fault is the file's own, and it is damaged.
bool onlyUnavailable(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return true;
        default: return false;
    }
}

// A file: address that tells SQLite the file will not change while it is open, so it reads
// it without the lock files.
std::string asUnchangingFile(const std::string& path) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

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

Store::Opened Store::openFile(const std::string& file, int flags, std::string& error) {
    close();
    damaged_ = false;
    if (sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        close();
        return Opened::Unavailable;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // Only reads until the file is known to be a store: one that is not is moved aside as it
    // was, not half converted to the journal mode below.
    if (!readable(error) || ((flags & SQLITE_OPEN_READONLY) == 0 && !setUp(error))) {
        const bool damaged = damaged_;
        close();
        return damaged ? Opened::Damaged : Opened::Unavailable;
    }
    return Opened::Ok;
}

bool Store::failed(std::string& error) const {
    error = sqlite3_errmsg(db_);
    damaged_ = !onlyUnavailable(sqlite3_extended_errcode(db_));
    return false;
}

bool Store::readable(std::string& error) const {
    // A store whose file is damaged may still open: check its pages, then read every row once.
    // The full check, because the quick one does not compare the key index with the rows: a
    // file whose index has lost a key reads fine but writes that key as a second row.
    // A check that could not run (the file is locked, a read failed) says nothing either way.
    Statement check(db_, "PRAGMA integrity_check;");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failed(error);
    const auto* verdict = sqlite3_column_text(check.get(), 0);
    if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        error = "the file is damaged";
        damaged_ = true;
        return false;
    }
    Statement hasTable(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';");
    if (!hasTable) return failed(error);
    const int rc = sqlite3_step(hasTable.get());
    if (rc == SQLITE_DONE) return true;  // a new store: the table comes next
    if (rc != SQLITE_ROW) return failed(error);
    return rowsReadable(error) && takesWrites(error);
}

bool Store::rowsReadable(std::string& error) const {
    // A table without these columns is of another program.
    Statement probe(db_, "SELECT key, type, value FROM prefs;");
    if (!probe) return failed(error);
    int rc;
    while ((rc = sqlite3_step(probe.get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE || failed(error);
}

bool Store::takesWrites(std::string& error) const {
    // A prefs table of another shape (no unique key) reads fine but would refuse every write.
    Statement write(db_, kUpsert);
    if (!write) {
        failed(error);
        error = "the prefs table cannot be written: " + error;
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
    return sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) == SQLITE_OK || failed(error);
}

bool Store::open(const std::string& directory) {
    const bool opened = openStore(directory);
    readIntoMemory();
    return opened;
}

// Every row of whatever the store ended up open on (the file, a copy of it in memory, or an
// empty store), each value in its row's own type as SQLite converts it.
void Store::readIntoMemory() {
    rows_.clear();
    if (!db_) return;
    Statement q(db_, "SELECT key, type, value FROM prefs;");
    while (q && sqlite3_step(q.get()) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 1));
        if (!key) continue;
        Row r;
        const std::string_view kind = type ? type : "";
        if (kind == "int") {
            r.type = Row::Type::Int;
            r.number = sqlite3_column_int64(q.get(), 2);
        } else if (kind == "text") {
            r.type = Row::Type::Text;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 2));
            r.text = text ? text : "";
        }
        rows_.emplace(key, std::move(r));  // the first of a key, as a lookup by key finds it
    }
}

bool Store::openStore(const std::string& directory) {
    std::error_code ec;
    makePrivateDirectory(directory, ec);
    path_ = (fs::path(directory) / "settings.db").string();
    makePrivateFile(path_);
    std::string error;
    if (!fs::is_directory(directory)) {
        // Nothing there to read or move: say what is in the way, and keep settings for the run.
        note("the save directory " + directory + " is not a directory" + (ec ? " (" + ec.message() + ")" : std::string()) +
             "; settings will not be saved");
        openMemory();
        return false;
    }
    const Opened opened = openFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (opened == Opened::Ok) return true;
    if (opened == Opened::Unavailable) return playOnWithout(error);

    // Keep the faulty file for whoever wants to look at it, and start from defaults.
    const std::string aside = path_ + ".unreadable-" + timestamp();
    fs::rename(path_, aside, ec);
    if (ec) {
        note("the saved settings in " + path_ + " could not be read (" + error + ") nor moved aside (" + ec.message() +
             "); the file is left as it is and the game starts from defaults for this run only");
        openMemory();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    makePrivateFile(path_);
    note("the saved settings in " + path_ + " could not be read (" + error + "); moved to " + aside +
         " and starting from defaults");
    if (openFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) == Opened::Ok) return true;

    recoveryNote_ += "; no store could be made there (" + error + "), settings will not be saved";
    std::cerr << "twentydays: no saved settings store at " << path_ << " (" << error << "); settings will not be saved\n";
    openMemory();
    return false;
}

bool Store::playOnWithout(const std::string& error) {
    // What can be read is copied into memory; the run changes only the copy. Reading needs the
    // lock files beside it, which a full disk or a read-only mount may not let SQLite make;
    // with no log of writes beside it the file alone holds everything, and is read as it is.
    std::string ignored;
    std::error_code ec;
    const bool noLog = !fs::exists(path_ + "-wal", ec) || fs::file_size(path_ + "-wal", ec) == 0;
    const bool copied =
        (openFile(path_, SQLITE_OPEN_READONLY, ignored) == Opened::Ok ||
         (noLog && openFile(asUnchangingFile(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ignored) == Opened::Ok)) &&
        copyIntoMemory();
    if (!copied) openMemory();
    note("the saved settings in " + path_ + " cannot be used now (" + error + "); " +
         (copied ? "playing on from what they hold" : "starting from defaults") +
         ", changes last for this run only, and the file is left for the next run");
    return false;
}

bool Store::copyIntoMemory() {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        sqlite3_close(memory);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", db_, "main");
    const bool done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    close();
    db_ = memory;
    std::string error;
    if (done && setUp(error)) return true;
    close();
    return false;
}

void Store::openMemory() {
    close();
    std::string error;
    // The run goes on with settings that last for the run only.
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !setUp(error)) close();
}

void Store::note(const std::string& text) {
    recoveryNote_ = "twentydays: " + text;
    std::cerr << recoveryNote_ << '\n';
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

bool Store::write(const std::string& key, const char* type, const std::string& value, bool isInt, int intValue) {
    if (!db_) return false;
    Statement q(db_, kUpsert);
    sqlite3_bind_text(q.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(q.get(), 2, type, -1, SQLITE_STATIC);
    if (isInt)
        sqlite3_bind_int(q.get(), 3, intValue);
    else
        sqlite3_bind_text(q.get(), 3, value.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(q.get()) != SQLITE_DONE) {
        // Said once: a full disk would otherwise repeat it for every write of the run.
        if (!writeFailed_)
            std::cerr << "twentydays: could not save '" << key << "' (" << sqlite3_errmsg(db_)
                      << "); saved settings keep their last saved values\n";
        writeFailed_ = true;
        return false;
    }
    Row& r = rows_[key];
    r.type = isInt ? Row::Type::Int : Row::Type::Text;
    r.number = intValue;
    r.text = isInt ? std::string() : value;
    ++revision_;
    if (onWrite) onWrite(key, value);  // only what is committed
    return true;
}

bool Store::setInt(const std::string& key, int value) { return write(key, "int", std::to_string(value), true, value); }

bool Store::setString(const std::string& key, const std::string& value) { return write(key, "text", value, false, 0); }

bool Store::clear() {
    if (!db_ || sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    rows_.clear();
    ++revision_;
    return true;
}

}  // namespace td
