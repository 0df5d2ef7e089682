#pragma once
// The saved settings store: one SQLite file in the save directory, one row per key with its
// type. Each write is committed before the call returns, so a crash or a kill loses nothing
// written. A damaged file is moved aside under a timestamped name and the game starts from
// defaults; a sound file that cannot be used now (locked by another process, a read-only
// mount, a full disk) stays where it is and the run plays on from a copy in memory of what
// could be read. Either is said once on stderr.
//
// Reads come from memory: the rows are read once the store is open, and a write changes the
// copy in memory only once it is committed, so what the game reads is what a crash would leave
// behind. The game is the only writer of its store while it runs.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
    // False when the write did not commit (said once on stderr); the key keeps its value.
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    bool clear();  // like a new installation
    // Counts the committed writes and clears, so a reader may keep what it read until then.
    std::uint64_t revision() const { return revision_; }

    // Told after every write that committed (the trace's `pref` events).
    std::function<void(const std::string& key, const std::string& value)> onWrite;

private:
    bool openStore(const std::string& directory);
    void readIntoMemory();
    enum class Opened { Ok, Damaged, Unavailable };
    Opened openFile(const std::string& file, int flags, std::string& error);
    bool readable(std::string& error) const;
    bool rowsReadable(std::string& error) const;
    bool takesWrites(std::string& error) const;
    bool setUp(std::string& error);
    // Always false: the message of the last SQLite fault, and whether it shows a damaged file.
    bool failed(std::string& error) const;
    bool playOnWithout(const std::string& error);
    bool copyIntoMemory();
    void openMemory();
    void note(const std::string& text);
    bool write(const std::string& key, const char* type, const std::string& value, bool isInt, int intValue);
    void close();

    // A row as it was read or committed: its type and its value in that type.
    struct Row {
        enum class Type { Int, Text, Other } type = Type::Other;
        std::int64_t number = 0;
        std::string text;
    };
    const Row* row(std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::map<std::string, Row, std::less<>> rows_;
    std::uint64_t revision_ = 0;
    std::string path_;
    std::string recoveryNote_;
    mutable bool damaged_ = false;  // what the last failed check of openFile showed
    bool writeFailed_ = false;
};

}  // namespace td
