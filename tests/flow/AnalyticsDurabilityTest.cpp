// The local analytics file keeps what matters through a kill and does not grow with the
// frames played.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "support/Process.h"
#include "support/SqlCount.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

long long count(const std::string& file, const std::string& sql) { return sqlNumber(file, sql); }

// A run killed soon after the menu's first progression event, long before a batch of rows
// could fill: the event is in the file. (At 100,000 frames a second the run is still in its
// first seconds when it is killed.)
TEST(AnalyticsFile, ProgressionSurvivesAKillAtOnce) {
    TempDir dir("analytics-kill");
    const std::string trace = dir / "trace.jsonl";
    const int pid = startBinary({"--headless", "--fresh", "--save", dir / "save", "--start", "MainMenu", "--fps",
                                 "100000", "--seconds", "100000", "--trace", trace});
    const std::string progression = R"("ev":"analytics","op":"progression","status":"start","names":"MM_Start")";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < deadline) {
        // A whole line after it: the call that traced it has returned.
        const std::string text = readText(trace);
        const auto at = text.find(progression);
        seen = at != std::string::npos && text.find('\n', text.find('\n', at) + 1) != std::string::npos;
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    killHard(pid);
    ASSERT_TRUE(seen) << "the menu never started";
    EXPECT_EQ(readText(trace).find("\"ev\":\"quit\""), std::string::npos);
    const std::string file = dir / "save/analytics.db";
    EXPECT_EQ(count(file, "SELECT COUNT(*) FROM events WHERE kind='progression' AND name1='MM_Start'"), 1);
    EXPECT_LT(count(file, "SELECT COUNT(*) FROM events"), 200) << "not saved by a full batch";
}

// Long play against an ad network that never fills: the file keeps the figures the report
// shows as counts, so its rows do not grow with the time played.
TEST(AnalyticsFile, AdFiguresAreCountsThatDoNotGrowWithTime) {
    std::vector<long long> rows;
    for (const char* seconds : {"500", "5000"}) {
        TempDir dir("analytics-size");
        const auto r = runBinary({"--headless", "--fresh", "--save", dir / "save", "--start", "GamePlay", "--day", "1",
                                  "--ads", "none", "--seconds", seconds, "--fps", "10"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string file = dir / "save/analytics.db";
        EXPECT_GT(count(file, "SELECT SUM(count) FROM ad_figures WHERE op='loadFailed'"), 10) << seconds;
        rows.push_back(count(file, "SELECT (SELECT COUNT(*) FROM events) + (SELECT COUNT(*) FROM ad_figures)"));
        const auto report = runBinary({"--report", "--save", dir / "save"});
        EXPECT_NE(report.out.find("appOpen"), std::string::npos) << report.out;
    }
    EXPECT_EQ(rows[0], rows[1]) << "ten times as long, as many rows";
}

}  // namespace
}  // namespace td::test
