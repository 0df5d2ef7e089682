#pragma once
// The saved settings store: one SQLite file in the save directory, one row per key with its
// type. Each write is committed before the call returns, so a crash or a kill loses nothing
// written. A store that cannot be opened or read is moved aside under a timestamped name and
// the game starts from defaults, saying so on stderr.
//
// Reads come from memory: the rows are read once when the file is opened, and a write changes
// the copy in memory only once it is committed to the file, so what the game reads is what a
// crash would leave on disk. The game is the only writer of its store while it runs.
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

    // Opens (creating) DIR/settings.db. Returns false only when no store can be made at all
    // (the directory cannot be written); the game then runs with an in-memory store.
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
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void clear();  // like a new installation
    // Counts the committed writes and clears, so a reader may keep what it read until then.
    std::uint64_t revision() const { return revision_; }

    // Told after every write (the trace's `pref` events).
    std::function<void(const std::string& key, const std::string& value)> onWrite;

private:
    bool openFile(const std::string& file, std::string& error);
    bool readable(std::string& error);
    bool readRows(std::string& error);
    bool takesWrites(std::string& error) const;
    bool setUp(std::string& error);
    void write(const std::string& key, const char* type, const std::string& value, bool isInt, int intValue);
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
};

}  // namespace td
