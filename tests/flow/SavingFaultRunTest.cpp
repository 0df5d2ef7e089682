// A run whose saves cannot reach the disk plays on from memory: the autoplay player goes from
// day to day, the trace never tells an unsaved write as a saved one, and the fault is said once.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <regex>

#include "platform/Store.h"
#include "support/Process.h"
#include "support/StoreWriteLock.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// A store of the game's own shape in DIR/settings.db, with pages of 64 KB: every write adds at
// least one page to the log beside the file, so on a disk with 32 KB to spare none commits,
// while the store still opens and reads as ever.
void storeWithLargePages(const std::string& dir) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/settings.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA page_size=65536; PRAGMA journal_mode=WAL;"
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                           " type TEXT NOT NULL CHECK (type IN ('int', 'text')), value NOT NULL);"
                           "INSERT INTO prefs VALUES ('onetimereview', 'int', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(SavingFaultRun, TheBotPlaysFromDayToDayWhileNoWriteReachesTheDisk) {
    struct Case {
        const char* what;
        // Runs the game with these arguments under the fault; its trace is in the result's `out`.
        std::function<ProcessResult(const TempDir& dir, std::vector<std::string> args)> run;
    };
    const Case cases[] = {
        {"the disk is full",
         [](const TempDir&, std::vector<std::string> args) {
             args.insert(args.end(), {"--trace", "/proc/self/fd/1"});
             return runBinaryOnFullDisk(args, 32768);
         }},
        {"another process holds the write lock",
         [](const TempDir& dir, std::vector<std::string> args) {
             const StoreWriteLock held(dir / "save/settings.db");
             args.insert(args.end(), {"--trace", dir / "trace.jsonl"});
             ProcessResult r = runBinary(args);
             r.out += readText(dir / "trace.jsonl");
             return r;
         }},
    };
    for (const Case& c : cases) {
        TempDir dir("savefault");
        storeWithLargePages(dir / "save");
        const ProcessResult r =
            c.run(dir, {"--headless", "--bot", "--save", dir / "save", "--seed", "7", "--seconds", "170"});
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        // Day 1 and day 2 each completed once: the game went on to the next day.
        EXPECT_NE(r.out.find("bot: day 2 complete"), std::string::npos) << c.what << ": " << r.out.substr(0, 2000);
        EXPECT_EQ(countOf(r.out, R"("ev":"unsaved","key":"UnlockedLevel","value":"1")"), 1u) << c.what << ": " << r.err;
        EXPECT_EQ(countOf(r.out, R"("ev":"unsaved","key":"UnlockedLevel","value":"2")"), 1u) << c.what;
        EXPECT_EQ(countOf(r.out, R"("ev":"unsaved","key":"levelNo","value":"2")"), 1u) << c.what;
        EXPECT_EQ(countOf(r.out, R"("ev":"pref")"), 0u) << c.what << ": no write reached the disk";
        EXPECT_EQ(countOf(r.err, "could not save"), 1u) << c.what << ": said once: " << r.err;
        EXPECT_NE(r.err.find("plays on from memory"), std::string::npos) << r.err;

        Store after;
        ASSERT_TRUE(after.open(dir / "save")) << c.what;
        EXPECT_FALSE(after.has("UnlockedLevel")) << c.what << ": the file holds what it held";
        EXPECT_EQ(after.getInt("onetimereview", 0), 1) << c.what;
    }
}

// A save path that cannot even be looked at is said in one line; the run plays on from memory.
TEST(SavingFaultRun, ASavePathThatCannotBeReachedIsSaidAndTheRunPlaysOn) {
    TempDir dir("savepath");
    std::filesystem::create_directory_symlink(dir / "loop", dir / "loop");
    struct Case {
        const char* what;
        std::vector<std::string> save;  // --save and its value, or nothing for XDG_DATA_HOME
        std::string xdgDataHome;
        const char* said;
    };
    const Case cases[] = {
        {"a name over 255 bytes", {"--save", dir / (std::string(300, 'x') + "/save")}, "", "File name too long"},
        {"a loop of links", {"--save", dir / "loop/save"}, "", "Too many levels of symbolic links"},
        {"a loop of links in XDG_DATA_HOME", {}, dir / "loop", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        std::string command = "env -u HOME XDG_DATA_HOME='" + (c.xdgDataHome.empty() ? dir / "data" : c.xdgDataHome) +
                              "' " + TD_BINARY + " --headless --seconds 1";
        for (const std::string& a : c.save) command += " '" + a + "'";
        std::string printed;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) printed.append(buf, n);
        const int raw = ::pclose(pipe);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << c.what << ": " << printed;
        EXPECT_EQ(countOf(printed, "cannot be reached (" + std::string(c.said) + "); settings will not be saved"), 1u)
            << c.what << ": " << printed;
    }
}

}  // namespace
}  // namespace td::test
