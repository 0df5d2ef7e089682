#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>

#include <csignal>
#include <functional>
#include <iostream>
#include <sstream>

#include <sqlite3.h>
#include <sys/resource.h>

#include "platform/Store.h"
#include "support/MemoryStoreFile.h"
#include "support/Process.h"
#include "support/StoreWriteLock.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// The keys the trace says were written before the process was killed.
std::vector<std::string> tracedPrefKeys(const std::string& tracePath) {
    std::vector<std::string> keys;
    const std::regex pref(R"re("ev":"pref","key":"([^"]+)")re");
    const std::string text = readText(tracePath);
    for (std::sregex_iterator it(text.begin(), text.end(), pref), end; it != end; ++it) keys.push_back((*it)[1]);
    return keys;
}

// A whole process writes keys and is killed with SIGKILL: every write it reported is in the
// store when it is opened again.
TEST(Store, EveryWriteSurvivesAKillOfTheProcess) {
    TempDir dir;
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object Empty { }\n");
    std::vector<std::string> args{"--headless", "--data",  dir / "data",        "--save",    dir / "save",
                                  "--fresh",    "--trace", dir / "trace.jsonl", "--seconds", "100000"};
    constexpr int kKeys = 300;
    for (int i = 0; i < kKeys; ++i) {
        args.push_back("--pref");
        args.push_back("key" + std::to_string(i) + "=" + (i % 2 ? std::to_string(i * 7) : "text " + std::to_string(i)));
    }
    const int pid = startBinary(args);
    // Kill it while it runs: as soon as the trace shows it has written something, and at the
    // latest when the last key is out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::size_t seen = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        seen = tracedPrefKeys(dir / "trace.jsonl").size();
        if (seen >= kKeys / 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    killHard(pid);
    const auto written = tracedPrefKeys(dir / "trace.jsonl");
    ASSERT_GE(written.size(), static_cast<std::size_t>(kKeys / 3)) << "the process never got going";

    Store store;
    ASSERT_TRUE(store.open(dir / "save"));
    EXPECT_EQ(store.recoveryNote(), "");
    for (const auto& key : written) {
        const int i = std::stoi(key.substr(3));
        if (i % 2)
            EXPECT_EQ(store.getInt(key, -1), i * 7) << key;
        else
            EXPECT_EQ(store.getString(key, "lost"), "text " + std::to_string(i)) << key;
    }
}

// The bytes of an SQLite file made by these statements: a database, but not the game's store.
std::string sqliteFileOf(const char* sql) {
    TempDir dir("store-seed");
    const std::string path = dir / "made.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return readText(path);
}

// A store of the game's shape whose key index no longer matches its rows: one letter of the
// key levelNo changed in the index page only. The quick page check passes it, and a write of
// levelNo then misses the row it should replace.
std::string storeWithABrokenKeyIndex() {
    TempDir dir("store-seed");
    const std::string path = dir / "made.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                           "INSERT INTO prefs VALUES ('levelNo', 'int', 4), ('languageset', 'int', 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    long long where[2] = {0, 0};  // the index's page number, the page size
    const auto read = [](void* out, int, char** values, char**) {
        auto* numbers = static_cast<long long*>(out);
        numbers[0] = std::stoll(values[0]);
        numbers[1] = std::stoll(values[1]);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db,
                           "SELECT (SELECT rootpage FROM sqlite_master WHERE type = 'index'),"
                           " (SELECT page_size FROM pragma_page_size());",
                           read, where, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = readText(path);
    const auto page = static_cast<std::size_t>((where[0] - 1) * where[1]);
    const auto key = bytes.find("levelNo", page);
    EXPECT_LT(key, page + static_cast<std::size_t>(where[1])) << "the key is in the index page";
    if (key != std::string::npos) bytes[key + 6] = 'p';
    return bytes;
}

// The same database with another schema format number (the header's bytes 44 to 47).
std::string withSchemaFormat(std::string bytes, const char (&number)[5]) {
    if (bytes.size() >= 48) bytes.replace(44, 4, number, 4);
    return bytes;
}

// The same database with another file format write version (the header's byte 18).
std::string withWriteVersion(std::string bytes, char version) {
    if (bytes.size() > 18) bytes[18] = version;
    return bytes;
}

TEST(Store, AnUnreadableFileIsMovedAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string("this is not a database at all\n") + std::string(5000, '\x7f')},
        {"a truncated database header", std::string("SQLite format 3\0\x10\x00", 19)},
        {"a file of zeros", std::string(8192, '\0')},
        // Databases that open and read: the first has no key column, the second no unique key,
        // so every write of a saved key would fail. They are kept as they were, not first
        // switched to the store's journal mode.
        {"a prefs table of another shape",
         sqliteFileOf("CREATE TABLE prefs (name TEXT, setting INTEGER); INSERT INTO prefs VALUES ('levelNo', 3);")},
        {"a prefs table with no key to write over",
         sqliteFileOf(
             "CREATE TABLE prefs (key TEXT, type TEXT, value); INSERT INTO prefs VALUES ('levelNo', 'int', 3);")},
        // Tables SQLite reads as the prefs table, whose name or kind is spelt otherwise than
        // the store looked for (the first found by fuzzing): they were taken for no table, and
        // every write then failed.
        {"a prefs table named in capitals",
         sqliteFileOf(
             "CREATE TABLE PREFS (key TEXT, type TEXT, value); INSERT INTO PREFS VALUES ('levelNo', 'int', 3);")},
        {"a prefs table the schema calls a 'tAble'",
         sqliteFileOf("CREATE TABLE prefs (key TEXT, type TEXT, value); INSERT INTO prefs VALUES ('levelNo', 'int', 3);"
                      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'tAble' WHERE name = 'prefs';")},
        {"a prefs table whose name the schema holds as bytes",
         sqliteFileOf("CREATE TABLE prefs (key TEXT, type TEXT, value); INSERT INTO prefs VALUES ('levelNo', 'int', 3);"
                      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET name = CAST('prefs' AS BLOB);")},
        {"a key index that has lost a key", storeWithABrokenKeyIndex()},
        // SQLite says "unsupported file format", a fault of the file, not of the moment.
        {"a schema format number no SQLite knows",
         withSchemaFormat(
             sqliteFileOf("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"),
             "mat ")},
        // SQLite opens a file of a later write version only for reading (found by fuzzing): it
        // was taken for a file unavailable now, left in place, and no run ever saved again.
        {"a file format write version past SQLite's",
         withWriteVersion(sqliteFileOf("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                                       "value NOT NULL); INSERT INTO prefs VALUES ('levelNo', 'int', 3);"),
                          8)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string file = dir.write("save/settings.db", c.bytes);
        Store store;
        testing::internal::CaptureStderr();
        const bool opened = store.open(dir / "save");
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(opened) << c.what;

        // Defaults, and a store that works from now on.
        EXPECT_FALSE(store.has("levelNo")) << c.what;
        EXPECT_EQ(store.getInt("levelNo", 3), 3) << c.what;
        store.setInt("levelNo", 5);
        EXPECT_EQ(store.getInt("levelNo", 0), 5) << c.what;

        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(dir / "save"))
            if (entry.path().filename().string().rfind("settings.db.unreadable-", 0) == 0)
                aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u) << c.what << ": " << err;
        EXPECT_TRUE(std::regex_search(aside[0], std::regex(R"(settings\.db\.unreadable-\d{8}-\d{6})"))) << aside[0];
        EXPECT_EQ(readText(aside[0]), c.bytes) << c.what << ": the faulty file is kept as it was";
        EXPECT_NE(err.find("could not be read"), std::string::npos) << err;
        EXPECT_NE(err.find(aside[0]), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one clear line: " << err;
    }
}

// A store opened at an address in memory (as the fuzzer opens thousands) goes the file's way:
// a sound file is read and kept, a faulty one is handed to the mover unchanged and the store
// starts from defaults; either keeps its writes when opened again.
TEST(Store, AStoreInMemoryIsCheckedReadAndMovedAsideAsAFileIs) {
    struct Case {
        const char* what;
        std::string bytes;
        bool movedAside;
        int levelNo;  // as read at the start, 0 for none
    };
    const Case cases[] = {
        {"no file yet", "", false, 0},
        {"the game's store",
         sqliteFileOf("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                      "INSERT INTO prefs VALUES ('levelNo', 'int', 4);"),
         false, 4},
        {"garbage", std::string("this is not a database at all\n") + std::string(5000, '\x7f'), true, 0},
        {"a key index that has lost a key", storeWithABrokenKeyIndex(), true, 0},
        {"a file format write version past SQLite's",
         withWriteVersion(sqliteFileOf("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                                       "value NOT NULL); INSERT INTO prefs VALUES ('levelNo', 'int', 3);"),
                          8),
         true, 0},
    };
    for (const Case& c : cases) {
        MemoryStoreFile file("store-test.db");
        file.write(c.bytes);
        {
            Store store;
            testing::internal::CaptureStderr();
            EXPECT_TRUE(store.openAt(file.uri(), file.mover())) << c.what;
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(store.getInt("levelNo", 0), c.levelNo) << c.what;
            ASSERT_EQ(file.movedAside().size(), c.movedAside ? 1u : 0u) << c.what << ": " << err;
            if (c.movedAside) {
                EXPECT_EQ(file.movedAside()[0], c.bytes) << c.what << ": the faulty file is kept as it was";
                EXPECT_NE(err.find("could not be read"), std::string::npos) << err;
            } else {
                EXPECT_EQ(err, "") << c.what;
            }
            EXPECT_TRUE(store.setString("language", "Deutsch")) << c.what;
        }
        Store again;
        EXPECT_TRUE(again.openAt(file.uri(), file.mover())) << c.what;
        EXPECT_EQ(again.recoveryNote(), "") << c.what;
        EXPECT_EQ(again.getString("language"), "Deutsch") << c.what;
        EXPECT_EQ(again.getInt("levelNo", 0), c.levelNo) << c.what;
    }
}

// What another connection finds in the file for a key: "type value", or "" for no row.
std::string rowOnDisk(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = ?1;", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string found;
    if (sqlite3_step(q) == SQLITE_ROW)
        found = std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) + " " +
                reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
    sqlite3_finalize(q);
    sqlite3_close(db);
    return found;
}

// The store answers reads from memory: after each call the game reads what it wrote, and the
// file, read by another connection while the store is still open, already holds it.
TEST(Store, ReadsSeeEachWriteAndTheFileHoldsItWhenTheCallReturns) {
    TempDir dir;
    Store store;
    ASSERT_TRUE(store.open(dir.str()));
    struct Step {
        const char* what;
        std::function<void()> run;
        std::optional<int> number;        // getInt of levelNo
        std::optional<std::string> text;  // getString of levelNo
        std::string onDisk;
    };
    const Step steps[] = {
        {"nothing yet", [] {}, std::nullopt, std::nullopt, ""},
        {"an integer", [&] { store.setInt("levelNo", 4); }, 4, std::nullopt, "int 4"},
        {"written over", [&] { store.setInt("levelNo", -7); }, -7, std::nullopt, "int -7"},
        {"a text in its place", [&] { store.setString("levelNo", "seven"); }, std::nullopt, "seven", "text seven"},
        {"an empty text", [&] { store.setString("levelNo", ""); }, std::nullopt, "", "text "},
        {"an integer again", [&] { store.setInt("levelNo", 2147483647); }, 2147483647, std::nullopt, "int 2147483647"},
        {"cleared", [&] { store.clear(); }, std::nullopt, std::nullopt, ""},
    };
    std::uint64_t revision = store.revision();
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(store.findInt("levelNo"), s.number) << s.what;
        EXPECT_EQ(store.findString("levelNo"), s.text) << s.what;
        EXPECT_EQ(store.has("levelNo"), !s.onDisk.empty()) << s.what;
        EXPECT_EQ(rowOnDisk(store.path(), "levelNo"), s.onDisk) << s.what;
        if (std::string(s.what) != "nothing yet") {
            EXPECT_GT(store.revision(), revision) << s.what;
        }
        revision = store.revision();
    }
}

// Rows another program put in the file are read as their type says, as SQLite converts them.
TEST(Store, RowsInTheFileAreReadInTheirOwnType) {
    TempDir dir;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                               " type TEXT NOT NULL CHECK (type IN ('int', 'text')), value NOT NULL);"
                               "INSERT INTO prefs VALUES ('small', 'int', 12), ('digits', 'int', '35'),"
                               " ('huge', 'int', 1099511627776), ('below', 'int', -2147483649), ('number', 'text', 8),"
                               " ('word', 'text', 'Deutsch');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    Store store;
    ASSERT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.recoveryNote(), "");
    EXPECT_EQ(store.findInt("small"), 12);
    EXPECT_EQ(store.findInt("digits"), 35);
    EXPECT_EQ(store.findInt("huge"), INT32_MAX) << "out of an int's range: the nearest int";
    EXPECT_EQ(store.findInt("below"), INT32_MIN);
    EXPECT_TRUE(store.has("huge"));
    EXPECT_EQ(store.findString("number"), "8");
    EXPECT_EQ(store.findInt("number"), std::nullopt) << "a text is not an integer";
    EXPECT_EQ(store.findString("word"), "Deutsch");
    EXPECT_EQ(store.findString("small"), std::nullopt);
    EXPECT_FALSE(store.has("missing"));
}

// What a store told of its writes: "KEY=VALUE" when saved, "KEY=VALUE in memory" when not.
struct Told {
    explicit Told(Store& store) {
        store.onWrite = [this](const std::string& key, const std::string& value, bool saved) {
            writes.push_back(key + "=" + value + (saved ? "" : " in memory"));
        };
    }
    std::vector<std::string> writes;
};

// While it lives, another connection holds the store's file locked, as another copy of the
// game in the middle of a write would.
class LockedBySomeoneElse {
public:
    explicit LockedBySomeoneElse(const std::string& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~LockedBySomeoneElse() { sqlite3_close(db_); }
    LockedBySomeoneElse(const LockedBySomeoneElse&) = delete;
    LockedBySomeoneElse& operator=(const LockedBySomeoneElse&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// While it lives, no file of this process can grow past `bytes`, as on a full disk.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing us
        const rlimit limit{bytes, saved_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~DiskFullAt() { setrlimit(RLIMIT_FSIZE, &saved_); }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit saved_{};
};

std::vector<std::string> filesMovedAside(const std::string& dir) {
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.db.unreadable-", 0) == 0)
            aside.push_back(entry.path().string());
    return aside;
}

// A sound store that cannot be used at the moment is not damaged: it stays where it is, as it
// was, the run plays on in memory from what it holds, and the next run finds every saved key.
TEST(Store, ASoundFileThatCannotBeUsedNowIsLeftForTheNextRun) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>(const std::string& file)> condition;
    };
    const Case cases[] = {
        {"another process holds the lock",
         [](const std::string& file) { return std::make_shared<LockedBySomeoneElse>(file); }},
        {"the disk is full", [](const std::string& file) { return std::make_shared<DiskFullAt>(fs::file_size(file)); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        {
            Store store;
            ASSERT_TRUE(store.open(dir / "save"));
            store.setInt("UnlockedLevel", 6);
            store.setString("language", "Deutsch");
        }
        const std::string file = dir / "save/settings.db";
        const std::string before = readText(file);
        std::string err;
        {
            const auto held = c.condition(file);
            Store store;
            const Told told(store);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(store.open(dir / "save")) << c.what << ": its writes reach no file";
            err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(store.savingFault(), store.recoveryNote()) << c.what << ": a notice may show it";
            EXPECT_EQ(store.getInt("UnlockedLevel", 0), 6) << c.what << ": plays on from what the file holds";
            EXPECT_EQ(store.getString("language"), "Deutsch") << c.what;
            EXPECT_FALSE(store.setInt("UnlockedLevel", 9)) << c.what << ": not saved";
            EXPECT_EQ(store.getInt("UnlockedLevel", 0), 9) << c.what << ": the run plays on";
            EXPECT_EQ(told.writes, std::vector<std::string>{"UnlockedLevel=9 in memory"})
                << c.what << ": not told as saved";
        }
        EXPECT_NE(err.find("cannot be used now"), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find("the file is left for the next run"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
        EXPECT_TRUE(filesMovedAside(dir / "save").empty()) << c.what;
        EXPECT_EQ(readText(file), before) << c.what << ": the file is as it was";

        Store next;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(next.open(dir / "save"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(next.getInt("UnlockedLevel", 0), 6) << c.what;
        EXPECT_EQ(next.getString("language"), "Deutsch") << c.what;
    }
}

// A write that cannot commit after the store opened (the disk filled up, another process holds
// the write lock) does not stop the game: the key reads as written, the fault is said once and
// shown to a notice, the trace does not tell it as saved, and the first later write that can
// commit saves every change held in memory. A held lock never keeps a write waiting long.
TEST(Store, AWriteThatCannotCommitLastsInMemoryAndIsSavedByALaterOne) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>(const std::string& file)> condition;
    };
    const Case cases[] = {
        {"the disk is full", [](const std::string&) { return std::make_shared<DiskFullAt>(0); }},
        {"another process holds the write lock",
         [](const std::string& file) { return std::make_shared<StoreWriteLock>(file); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Store store;
        ASSERT_TRUE(store.open(dir / "save"));
        ASSERT_TRUE(store.setInt("UnlockedLevel", 1));
        const Told told(store);
        std::ostringstream said;  // not a file: none can grow on the full disk
        std::streambuf* const saved = std::cerr.rdbuf(said.rdbuf());
        auto held = c.condition(store.path());
        const auto start = std::chrono::steady_clock::now();
        const bool firstSaved = store.setInt("UnlockedLevel", 2);
        const bool secondSaved = store.setString("language", std::string(100000, 'x'));
        for (int i = 0; i < 10; ++i) store.setInt("levelNo", i);
        const auto waited = std::chrono::steady_clock::now() - start;
        const std::string fault = store.savingFault();
        const std::string onDiskMeanwhile = rowOnDisk(store.path(), "UnlockedLevel");
        held.reset();
        const std::string faultSaid = said.str();
        const bool recovered = store.setInt("levelNo", 3);
        std::cerr.rdbuf(saved);
        const std::string err = said.str();

        EXPECT_FALSE(firstSaved) << c.what;
        EXPECT_FALSE(secondSaved) << c.what;
        EXPECT_LT(waited, std::chrono::milliseconds(1000)) << c.what << ": twelve writes never wait long for a lock";
        EXPECT_EQ(store.getInt("UnlockedLevel", 0), 2) << c.what << ": the game reads what it wrote";
        EXPECT_EQ(onDiskMeanwhile, "int 1") << c.what << ": the file kept its last saved value";
        EXPECT_NE(faultSaid.find("could not save 'UnlockedLevel'"), std::string::npos) << c.what << ": " << faultSaid;
        EXPECT_NE(faultSaid.find("plays on from memory"), std::string::npos) << faultSaid;
        EXPECT_EQ(std::count(faultSaid.begin(), faultSaid.end(), '\n'), 1) << "said once: " << faultSaid;
        EXPECT_EQ(fault + "\n", faultSaid) << c.what << ": the notice says what stderr said";

        EXPECT_TRUE(recovered) << c.what << ": room again";
        EXPECT_EQ(store.savingFault(), "") << c.what;
        EXPECT_NE(err.find("take writes again"), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_EQ(rowOnDisk(store.path(), "UnlockedLevel"), "int 2") << c.what << ": saved with the later write";
        EXPECT_EQ(rowOnDisk(store.path(), "language"), "text " + std::string(100000, 'x')) << c.what;
        EXPECT_EQ(rowOnDisk(store.path(), "levelNo"), "int 3") << c.what;
        std::vector<std::string> expected{"UnlockedLevel=2 in memory",
                                          "language=" + std::string(100000, 'x') + " in memory"};
        for (int i = 0; i < 10; ++i) expected.push_back("levelNo=" + std::to_string(i) + " in memory");
        // Then each change saved, told as saved in the order it was made.
        expected.insert(expected.end(), {"UnlockedLevel=2", "language=" + std::string(100000, 'x'), "levelNo=3"});
        EXPECT_EQ(told.writes, expected) << c.what;

        Store next;
        ASSERT_TRUE(next.open(dir / "save"));
        EXPECT_EQ(next.getInt("UnlockedLevel", 0), 2) << c.what;
        EXPECT_EQ(next.getInt("levelNo", 0), 3) << c.what;
    }
}

// A clear that cannot commit (--fresh on a full disk) empties the store in memory, and the next
// write that commits clears the file too.
TEST(Store, AClearThatCannotCommitIsSavedByALaterWrite) {
    TempDir dir;
    Store store;
    ASSERT_TRUE(store.open(dir / "save"));
    ASSERT_TRUE(store.setInt("UnlockedLevel", 7));
    ASSERT_TRUE(store.setString("language", "Deutsch"));
    std::ostringstream said;
    std::streambuf* const saved = std::cerr.rdbuf(said.rdbuf());
    {
        const StoreWriteLock held(store.path());
        EXPECT_FALSE(store.clear());
        EXPECT_FALSE(store.has("UnlockedLevel"));
        EXPECT_EQ(rowOnDisk(store.path(), "UnlockedLevel"), "int 7");
    }
    EXPECT_TRUE(store.setInt("levelNo", 2));
    std::cerr.rdbuf(saved);
    EXPECT_NE(said.str().find("could not save the cleared settings"), std::string::npos) << said.str();
    EXPECT_EQ(rowOnDisk(store.path(), "UnlockedLevel"), "");
    EXPECT_EQ(rowOnDisk(store.path(), "language"), "");
    EXPECT_EQ(rowOnDisk(store.path(), "levelNo"), "int 2");
}

// The stamp a file moved aside at `when` is named with.
std::string stampAt(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return stamp;
}

// A damaged file that cannot be moved aside (every name it could take is taken) is left where
// it is and not reported as moved.
TEST(Store, AFailedMoveAsideIsNotReportedAsDone) {
    TempDir dir;
    const std::string bytes = "not a database\n" + std::string(4096, '\x01');
    const std::string file = dir.write("save/settings.db", bytes);
    // Every name the move could take in the next seconds (ten a second) is a directory that is
    // not empty.
    const auto now = std::chrono::system_clock::now();
    for (int s = 0; s < 10; ++s)
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "save/settings.db.unreadable-" + stampAt(now + std::chrono::seconds(s));
            dir.write((n == 1 ? name : name + "-" + std::to_string(n)) + "/keep", "x");
        }
    Store store;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.open(dir / "save"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readText(file), bytes) << "left as it was";
    EXPECT_NE(err.find("nor moved aside"), std::string::npos) << err;
    EXPECT_EQ(err.find("moved to"), std::string::npos) << err;
    EXPECT_FALSE(store.setInt("levelNo", 2)) << "not saved";
    EXPECT_EQ(store.getInt("levelNo", 0), 2) << "the run plays on in memory";
    EXPECT_EQ(readText(file), bytes);
}

// Damaged stores found one after the other, within a second: each is kept under a name of its
// own, and none moved aside earlier (nor a file that only has such a name) is written over.
TEST(Store, AFileMovedAsideIsNeverWrittenOver) {
    TempDir dir;
    const auto now = std::chrono::system_clock::now();
    // A file already holding the name the first move would take, and the next second's.
    std::vector<std::string> earlier;
    for (int s = 0; s < 2; ++s)
        earlier.push_back(dir.write("save/settings.db.unreadable-" + stampAt(now + std::chrono::seconds(s)),
                                    "moved aside earlier " + std::to_string(s)));
    const std::string damaged[] = {"first damaged store\n", "second damaged store\n", "third damaged store\n"};
    testing::internal::CaptureStderr();
    for (const std::string& bytes : damaged) {
        dir.write("save/settings.db", bytes + std::string(4096, '\x02'));
        Store store;
        EXPECT_TRUE(store.open(dir / "save"));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    for (int s = 0; s < 2; ++s) EXPECT_EQ(readText(earlier[s]), "moved aside earlier " + std::to_string(s));
    const auto aside = filesMovedAside(dir / "save");
    ASSERT_EQ(aside.size(), earlier.size() + std::size(damaged)) << err;
    for (const std::string& bytes : damaged) {
        const auto kept = std::count_if(aside.begin(), aside.end(), [&](const std::string& f) {
            return readText(f) == bytes + std::string(4096, '\x02');
        });
        EXPECT_EQ(kept, 1) << bytes << err;
    }
    EXPECT_TRUE(std::regex_search(err, std::regex(R"(moved to \S+settings\.db\.unreadable-\d{8}-\d{6}-2 )"))) << err;
}

TEST(Store, IntegersAndTextsAreKeptApartAndReadBackAfterReopening) {
    TempDir dir;
    {
        Store store;
        ASSERT_TRUE(store.open(dir.str()));
        const Told told(store);
        store.setInt("levelNo", 4);
        store.setString("language", "Deutsch");
        store.setString("levelNo2", "");
        EXPECT_EQ(told.writes, (std::vector<std::string>{"levelNo=4", "language=Deutsch", "levelNo2="}));
    }
    Store store;
    ASSERT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInt("levelNo", 0), 4);
    EXPECT_EQ(store.getString("language"), "Deutsch");
    EXPECT_EQ(store.getInt("language", -1), -1) << "a text is not an integer";
    EXPECT_TRUE(store.has("levelNo2"));
    store.clear();
    EXPECT_FALSE(store.has("levelNo"));
}

}  // namespace
}  // namespace td::test
