#include "platform/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/OneLine.h"
#include "platform/PrivateFiles.h"
#include "platform/SqlStatement.h"

namespace td {

namespace fs = std::filesystem;

namespace {

// How long opening the store waits for another process that holds the file's lock (once,
// before the first frame), and how long a write waits for it: a frame is never held up for
// long, and a write that cannot wait is kept in memory and committed with a later one.
constexpr int kBusyWaitMs = 2000;
constexpr int kWriteWaitMs = 100;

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
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// A file: address that tells SQLite the file will not change while it is open, so it reads
// it without the lock files.
std::string asUnchangingFile(const std::string& path) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    for (const unsigned char c : ec ? path : full.string()) {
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

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames `from` to `to` unless `to` is there already (EEXIST then).
bool renameWithoutReplacing(const std::string& from, const std::string& to, std::error_code& ec) {
    ec.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    // A file system that cannot refuse to replace: look first.
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

// Moves a faulty file to FILE.unreadable-STAMP, or FILE.unreadable-STAMP-2 and on when a file
// moved aside earlier in the same second has that name: none is ever written over. The name
// it took, or the fault when every name was taken or the move failed.
std::string moveAside(const std::string& file, std::error_code& ec) {
    constexpr int kNamesPerSecond = 10;
    const std::string stamp = file + ".unreadable-" + timestamp();
    for (int n = 1; n <= kNamesPerSecond; ++n) {
        const std::string aside = n == 1 ? stamp : stamp + "-" + std::to_string(n);
        if (renameWithoutReplacing(file, aside, ec)) return aside;
        if (ec != std::errc::file_exists && ec != std::errc::directory_not_empty && ec != std::errc::is_a_directory)
            break;
    }
    return {};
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
    if (pathIsUri_ && file == path_) flags |= SQLITE_OPEN_URI;
    if (sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        error = db_ ? oneLine(sqlite3_errmsg(db_)) : "cannot open";
        close();
        return Opened::Unavailable;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // Only reads until the file is known to be a store: one that is not is moved aside as it
    // was, not half converted to the journal mode below.
    if (!readable(error) || ((flags & SQLITE_OPEN_READONLY) == 0 && (!writable(file, error) || !setUp(error)))) {
        const bool damaged = damaged_;
        close();
        return damaged ? Opened::Damaged : Opened::Unavailable;
    }
    return Opened::Ok;
}

bool Store::failed(std::string& error) const {
    // SQLite's message names what it found damaged, a schema object's name with a newline
    // in it included: shown on one line, as the player's stderr gets it.
    error = oneLine(sqlite3_errmsg(db_));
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
    // A table as SQLite finds it for a statement, whatever the schema's rows say of it: SQLite
    // takes "PREFS" for prefs, a type spelt 'tAble' for a table, and the table's name from its
    // CREATE statement even where the name column holds it as bytes (found by fuzzing), so a
    // file that holds any of them has a table the store's own would not be made over.
    Statement hasTable(db_, "SELECT 1 FROM pragma_table_info('prefs') LIMIT 1;");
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

bool Store::writable(const std::string& file, std::string& error) const {
    // SQLite opens a file of a later format than it writes (the header's write version past 2)
    // for reading only: that file would never take a write, wherever it lay, and is of another
    // program. A file opened for reading because it may not be written (its permissions, a
    // read-only mount) is only unavailable now: the set-up's write says so.
    if (sqlite3_db_readonly(db_, "main") != 1) return true;
    if (!pathIsUri_ && ::access(file.c_str(), W_OK) != 0) return true;
    error = "the file is of a later format, which SQLite here can only read";
    damaged_ = true;
    return false;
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
    recoveryNote_.clear();
    pathIsUri_ = false;
    const bool persistent = openStore(directory);
    readIntoMemory();
    return opened(persistent);
}

bool Store::openAt(const std::string& uri, const MoveAside& moveAside) {
    recoveryNote_.clear();
    path_ = uri;
    pathIsUri_ = true;
    const bool persistent = openNamed(moveAside);
    readIntoMemory();
    return opened(persistent);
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
    std::error_code statFault;
    if (!fs::is_directory(directory, statFault)) {
        // Nothing there to read or move: say what is in the way, and keep settings for the run.
        // A path that cannot even be looked at (a name too long, a loop of links, a folder
        // that may not be searched) is said as such.
        const std::error_code& why = statFault ? statFault : ec;
        note("the save directory " + directory + (statFault ? " cannot be reached" : " is not a directory") +
             (why ? " (" + why.message() + ")" : std::string()) + "; settings will not be saved");
        openMemory();
        return false;
    }
    return openNamed([this](std::error_code& ec) {
        const std::string aside = moveAside(path_, ec);
        if (ec) return aside;
        std::error_code ignored;
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(path_ + suffix, ignored);
        makePrivateFile(path_);
        return aside;
    });
}

bool Store::openNamed(const MoveAside& moveAside) {
    std::string error;
    const Opened opened = openFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (opened == Opened::Ok) return true;
    if (opened == Opened::Unavailable) return playOnWithout(error);

    // Keep the faulty file for whoever wants to look at it, and start from defaults.
    std::error_code ec;
    const std::string aside = moveAside(ec);
    if (ec) {
        note("the saved settings in " + path_ + " could not be read (" + error + ") nor moved aside (" + ec.message() +
             "); the file is left as it is and the game starts from defaults for this run only");
        openMemory();
        return false;
    }
    note("the saved settings in " + path_ + " could not be read (" + error + "); moved to " + aside +
         " and starting from defaults");
    if (openFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) == Opened::Ok) return true;

    recoveryNote_ += "; no store could be made there (" + error + "), settings will not be saved";
    std::cerr << "twentydays: no saved settings store at " << path_ << " (" << error
              << "); settings will not be saved\n";
    openMemory();
    return false;
}

bool Store::playOnWithout(const std::string& error) {
    // What can be read is copied into memory; the run changes only the copy. Reading needs the
    // lock files beside it, which a full disk or a read-only mount may not let SQLite make;
    // with no log of writes beside it the file alone holds everything, and is read as it is.
    std::string ignored;
    std::error_code ec;
    // An address (openAt) is read only as it is given.
    const bool noLog = !pathIsUri_ && (!fs::exists(path_ + "-wal", ec) || fs::file_size(path_ + "-wal", ec) == 0);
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

bool Store::commitChanges(std::string& error) {
    if (!db_) {
        error = "the store is closed";
        return false;
    }
    // While changes wait in memory the lock is not waited for at all: each later write tries
    // once, and the frame goes on.
    sqlite3_busy_timeout(db_, savingFault_.empty() ? kWriteWaitMs : 0);
    const auto upsert = [this](const std::string& key) {
        const Row& r = rows_.at(key);
        const bool isInt = r.type == Row::Type::Int;
        Statement q(db_, kUpsert);
        sqlite3_bind_text(q.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q.get(), 2, isInt ? "int" : "text", -1, SQLITE_STATIC);
        if (isInt)
            sqlite3_bind_int64(q.get(), 3, r.number);
        else
            sqlite3_bind_text(q.get(), 3, r.text.c_str(), -1, SQLITE_TRANSIENT);
        return q && sqlite3_step(q.get()) == SQLITE_DONE;
    };
    // Almost every commit is one key, whose statement commits on its own; the changes a failed
    // write left in memory go in one transaction with it, all or none.
    const bool single = unsaved_.size() == 1 && !clearUnsaved_;
    bool done = single || run(db_, "BEGIN IMMEDIATE;");
    if (done && clearUnsaved_) done = run(db_, "DELETE FROM prefs;");
    for (auto key = unsaved_.begin(); done && key != unsaved_.end(); ++key) done = upsert(*key);
    if (done && !single) done = run(db_, "COMMIT;");
    if (done) return true;
    error = oneLine(sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK;");
    return false;
}

}  // namespace td
