#pragma once
// The saved settings store: one SQLite file in the save directory, one row per key with its
// type. Each write is committed before the call returns, so a crash or a kill loses nothing
// written. A damaged file is moved aside under a timestamped name (never over an earlier one)
// and the game starts from defaults; a sound file that cannot be used now (locked by another
// process, a read-only mount, a full disk) stays where it is and the run plays on from a copy
// in memory of what could be read. Either is said once on stderr.
//
// Reads come from memory: the rows are read once the store is open, and every write changes
// the copy in memory, whether or not it reached the file. A write that cannot commit (the disk
// filled up, another process holds the write lock) is said once and kept in memory, so the
// game plays on; each later write tries again to commit every change the file lacks. The game
// is the only writer of its store while it runs.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct sqlite3;

namespace td {

class Store {
public:
    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (creating) DIR/settings.db. Returns false when the run's writes will not reach a
    // file (the directory cannot be written, the file cannot be used now); the game then runs
    // with a store in memory.
    bool open(const std::string& directory);
    // Opens the store SQLite finds at `uri` (a file: address naming its VFS, such as SQLite's
    // memdb) instead of a file in a directory: the fuzzer and the tests keep the file in memory
    // through it, and everything else is as open() does it. `moveAside` takes a faulty file out
    // of the way, unchanged, as open() renames it, and returns the name it took, or "" with the
    // fault in `ec`.
    using MoveAside = std::function<std::string(std::error_code& ec)>;
    bool openAt(const std::string& uri, const MoveAside& moveAside);
    const std::string& path() const { return path_; }
    // What happened when it was opened, for the player's stderr ("" when all was well).
    const std::string& recoveryNote() const { return recoveryNote_; }

    std::optional<int> findInt(const std::string& key) const;
    std::optional<std::string> findString(const std::string& key) const;
    int getInt(const std::string& key, int fallback) const { return findInt(key).value_or(fallback); }
    std::string getString(const std::string& key, const std::string& fallback = "") const {
        return findString(key).value_or(fallback);
    }
    bool has(const std::string& key) const;
    // The key reads as `value` from now on. False when the write did not reach the file (said
    // once on stderr): it lasts in memory, and the next write tries again to save it.
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    bool clear();  // like a new installation
    // Counts the writes and clears, so a reader may keep what it read until then.
    std::uint64_t revision() const { return revision_; }
    // While changes of this run are held in memory only (a write failed, or the file could not
    // be used at all), the line that said so; "" while every change is saved. For a notice on
    // screen.
    const std::string& savingFault() const { return savingFault_; }

    // Told after every write: `saved` when it reached the file (the trace's `pref` events),
    // else it lasts in memory only. A later write that saves it tells it again, saved.
    std::function<void(const std::string& key, const std::string& value, bool saved)> onWrite;

private:
    bool openStore(const std::string& directory);
    // The part of opening that is the same wherever the file lies: path_ names it.
    bool openNamed(const MoveAside& moveAside);
    void readIntoMemory();
    enum class Opened { Ok, Damaged, Unavailable };
    Opened openFile(const std::string& file, int flags, std::string& error);
    bool readable(std::string& error) const;
    bool rowsReadable(std::string& error) const;
    bool takesWrites(std::string& error) const;
    bool writable(const std::string& file, std::string& error) const;
    bool setUp(std::string& error);
    // Always false: the message of the last SQLite fault, and whether it shows a damaged file.
    bool failed(std::string& error) const;
    bool playOnWithout(const std::string& error);
    bool copyIntoMemory();
    void openMemory();
    void note(const std::string& text);
    // The state of a store just opened, its rows read; `persistent` when writes will be kept.
    bool opened(bool persistent);
    void close();

    // A row as it was read or written: its type and its value in that type.
    struct Row {
        enum class Type { Int, Text, Other } type = Type::Other;
        std::int64_t number = 0;
        std::string text;
    };
    bool change(const std::string& key, Row row);
    // Tries to save every change the backing lacks; tells each key and says the fault once.
    bool saveChanges(const std::string& key);
    // The build's own part: writes `unsaved_` (after a clear, when `clearUnsaved_`) where the
    // rows are kept, all or nothing; false with the reason when nothing was kept.
    bool commitChanges(std::string& error);
    void tell(const std::string& key, bool saved) const;
    const Row* row(std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::map<std::string, Row, std::less<>> rows_;
    std::uint64_t revision_ = 0;
#ifdef __EMSCRIPTEN__
    // The browser keeps the rows as one item of the page's local storage, rewritten by each
    // write.
    bool persist(const std::map<std::string, Row, std::less<>>& rows);
    bool openItem(const std::string& directory);
#endif
    std::string path_;
    bool pathIsUri_ = false;  // path_ is a file: address (openAt)
    std::string recoveryNote_;
    mutable bool damaged_ = false;  // what the last failed check of openFile showed
    // The keys changed in memory since they were last saved, oldest first, and whether the
    // rows were cleared since: what the next commit has to write.
    std::vector<std::string> unsaved_;
    bool clearUnsaved_ = false;
    bool persistent_ = false;  // the rows have a place that outlives the run
    std::string savingFault_;
    bool faultSaid_ = false;
    bool recoverySaid_ = false;
};

}  // namespace td
