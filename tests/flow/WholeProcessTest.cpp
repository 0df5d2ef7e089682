// The game as a process: a headless gameplay run writes its trace file, keeps its analytics
// in the save directory, and `--report` reads them back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "flow/GameRun.h"
#include "game/state/BuildSettings.h"

namespace td::test {
namespace {

std::string output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    status = ::pclose(pipe);
    return out;
}

TEST(WholeProcess, HeadlessRunTracesAdsWithoutTheKeyAndReportsTheFunnel) {
    TempDir dir("process");
    const std::string save = (dir.path() / "save").string();
    const std::string trace = (dir.path() / "trace.jsonl").string();
    int status = -1;
    output(std::string(TD_BINARY) + " --headless --fresh --save " + save +
               " --start GamePlay --day 7 --seconds 40 --trace " + trace + " 2>&1",
           status);
    ASSERT_EQ(status, 0);
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> faults;
    const std::string key = readBuildSettings(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", faults).sdkKey;
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(text.str().find(key), std::string::npos);
    EXPECT_NE(text.str().find(R"("ev":"ad","op":"show","format":"interstitial")"), std::string::npos);

    const std::string report = output(std::string(TD_BINARY) + " --report --save " + save, status);
    ASSERT_EQ(status, 0) << report;
    EXPECT_NE(report.find("    7        1          0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("interstitial"), std::string::npos) << report;
}

// Started straight into a day (as a player who has been through the menu), the dialogue is
// in the saved language, as the menu would have selected it.
struct SavedLanguageCase {
    const char* pref;       // --pref argument, or "" for none saved
    const char* firstLine;  // the start of the day's first line in that language
};
class StartedInADay : public ::testing::TestWithParam<SavedLanguageCase> {};

TEST_P(StartedInADay, TheDialogueIsInTheSavedLanguage) {
    TempDir dir("process");
    const std::string trace = (dir.path() / "trace.jsonl").string();
    const std::string pref = *GetParam().pref ? std::string(" --pref ") + GetParam().pref : std::string();
    int status = -1;
    output(std::string(TD_BINARY) + " --headless --fresh --save " + (dir.path() / "save").string() + pref +
               " --start GamePlay --day 1 --seconds 4 --trace " + trace + " 2>&1",
           status);
    ASSERT_EQ(status, 0);
    std::ifstream in(trace);
    std::string line, typed;
    while (std::getline(in, line))
        if (line.find(R"("ev":"text","obj":"talkDialog")") != std::string::npos) typed = line;
    ASSERT_FALSE(typed.empty()) << "the opening box typed nothing";
    EXPECT_NE(typed.find(std::string(R"("text":")") + GetParam().firstLine), std::string::npos) << typed;
}

INSTANTIATE_TEST_SUITE_P(Languages, StartedInADay,
                         ::testing::Values(SavedLanguageCase{"", "Hi, welcome"},
                                           SavedLanguageCase{"languageset=5", "こんにちは"},
                                           SavedLanguageCase{"languageset=9", "Selam"}));

TEST(WholeProcess, ReportOfAnEmptySaveDirectorySaysSo) {
    TempDir dir("process");
    int status = -1;
    const std::string report = output(std::string(TD_BINARY) + " --report --save " + dir.path().string(), status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(report.find("no analytics recorded yet"), std::string::npos) << report;
}

// A damaged analytics file: the report says what is wrong; the game plays on without analytics.
TEST(WholeProcess, DamagedAnalyticsStoreIsReportedNotFatal) {
    TempDir dir("process");
    dir.write("analytics.db", std::string(4096, 'x'));
    int status = -1;
    const std::string report =
        output(std::string(TD_BINARY) + " --report --save " + dir.path().string() + " 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("analytics.db"), std::string::npos) << report;
    const std::string run = output(std::string(TD_BINARY) + " --headless --save " + dir.path().string() +
                                       " --start GamePlay --day 3 --seconds 5 2>&1",
                                   status);
    EXPECT_EQ(status, 0) << run;
    EXPECT_NE(run.find("analytics are not kept this run"), std::string::npos) << run;
}

// A crafted analytics file whose figures add up past 64 bits: the report says it cannot be
// made, rather than print an empty table with status 0.
TEST(WholeProcess, ReportOfFiguresThatOverflowSaysSo) {
    TempDir dir("process");
    int status = -1;
    output(std::string(TD_BINARY) + " --headless --fresh --save " + dir.str() +
               " --start GamePlay --day 1 --seconds 1 2>&1",
           status);
    ASSERT_EQ(status, 0);
    struct Case {
        const char* sql;
        const char* says;
    };
    const Case cases[] = {
        {"INSERT INTO ad_figures (run, format, op, count, value) VALUES (901, 'banner', 'load', 9223372036854775807, "
         "0), (902, 'banner', 'load', 1, 0)",
         ": the report cannot be made: integer overflow"},
        {"DROP TABLE events", ": the report cannot be made: no such table: events"},
        // Found by fuzzing: SQLite's message names the damaged schema object, newlines and all.
        {"PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('table', char(10, 10, 10), 'x', 0, 'no sql')",
         " is not an analytics store: malformed database schema (\\n\\n\\n)"},
    };
    for (const Case& c : cases) {
        const std::string db = dir / "analytics.db", copy = dir / "crafted/analytics.db";
        std::filesystem::create_directories(dir / "crafted");
        std::filesystem::copy_file(db, copy, std::filesystem::copy_options::overwrite_existing);
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &handle), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
        const std::string report =
            output(std::string(TD_BINARY) + " --report --save " + (dir / "crafted") + " 2>&1", status);
        EXPECT_NE(status, 0) << report;
        EXPECT_EQ(report.find("twentydays: " + copy + c.says), 0u) << report;
        EXPECT_EQ(report.find('\n'), report.size() - 1) << "one line: " << report;
        EXPECT_EQ(report.find("Progression funnel"), std::string::npos) << "no half report\n" << report;
    }
}

}  // namespace
}  // namespace td::test
