// The ad-break timer of the gameplay scene: its interval from the remote setting, the warning
// and the interstitial 3.4 s later, no connection, pause, and a day completed in the window.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "game/level/LevelControl.h"

namespace td::test {
namespace {

constexpr double kTol = 1.0 / 60 + 1e-6;

double startOf(const GameRun& run) { return firstOr(run.stepTimes("ValueGet")); }

std::vector<double> since(std::vector<double> times, double t0) {
    for (double& t : times) t -= t0;
    return times;
}

// The interstitial requests of the ad break itself (the presenter's step, reached from AdCall).
std::vector<double> adBreakRequests(const GameRun& run) {
    std::vector<double> out;
    for (const auto& e : run.where("step", "name", "Show_Interstitial"))
        if (e.get("arg") == "0") out.push_back(e.t);
    return out;
}

TEST(AdBreak, WithoutRemoteSettingsEveryThirtySecondsAfterThirtyThree) {
    GameRun run({"--start", "GamePlay", "--day", "5"});
    ASSERT_TRUE(run.ok());
    run.run(100.0);
    const double t0 = startOf(run);
    const auto warnings = since(run.activations("adbreak", true), t0);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NEAR(warnings[0], 33.0, kTol);
    EXPECT_NEAR(warnings[1], 63.0, kTol);
    EXPECT_NEAR(warnings[2], 93.0, kTol);
    const auto requests = since(adBreakRequests(run), t0);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NEAR(requests[0], 36.4, kTol);
    EXPECT_NEAR(requests[1], 66.4, kTol);
    const auto closed = since(run.activations("adbreak", false), t0);
    ASSERT_FALSE(closed.empty());
    EXPECT_NEAR(closed[0], 36.4, kTol);
    // Interstitials were loaded (fill), so each break showed one behind the presenter's panel.
    EXPECT_EQ(run.ads("show", "interstitial").size(), 3u);
}

TEST(AdBreak, RemoteIntervalIsReadOnceAndLogged) {
    TempDir dir("remote");
    GameRun run(
        {"--start", "GamePlay", "--day", "3", "--remote-config", dir.write("r.json", R"({"Timer_Game":"45"})")});
    ASSERT_TRUE(run.ok());
    run.run(100.0);
    const double t0 = startOf(run);
    const auto lines = run.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "mere value ok: 45"), 1);
    const auto warnings = since(run.activations("adbreak", true), t0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NEAR(warnings[0], 48.0, kTol);
    EXPECT_NEAR(warnings[1], 93.0, kTol);
}

// A remote value that is missing, not a number, or not a usable interval: every 30 s.
TEST(AdBreak, UnusableRemoteValuesFallBackToThirtySeconds) {
    struct Case {
        const char* json;
        const char* logged;  // the "mere value ok: " line, with the text as received
    };
    const Case cases[] = {
        {R"({"Timer_Game":"abc"})", "mere value ok: abc"}, {R"({"Timer_Game":"0"})", "mere value ok: 0"},
        {R"({"Timer_Game":"-5"})", "mere value ok: -5"},   {R"({"Timer_Game":""})", "mere value ok: "},
        {R"({"Other":"45"})", "mere value ok: "},          {R"({"Timer_Game":"1e-300"})", "mere value ok: 1e-300"},
    };
    for (const auto& c : cases) {
        TempDir dir("remote");
        GameRun run({"--start", "GamePlay", "--day", "3", "--remote-config", dir.write("r.json", c.json)});
        ASSERT_TRUE(run.ok()) << c.json;
        run.run(40.0);
        const auto lines = run.logLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logged), 1) << c.json;
        const auto warnings = since(run.activations("adbreak", true), startOf(run));
        ASSERT_EQ(warnings.size(), 1u) << c.json;
        EXPECT_NEAR(warnings[0], 33.0, kTol) << c.json;
    }
}

TEST(AdBreak, OfflineWritesTheConnectionLineInsteadOfAWarning) {
    GameRun run({"--start", "GamePlay", "--day", "3", "--offline"});
    ASSERT_TRUE(run.ok());
    run.run(70.0);
    const double t0 = startOf(run);
    std::vector<double> errors;
    for (const auto& e : run.where("log", "text", "Error. Check internet connection!")) errors.push_back(e.t - t0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NEAR(errors[0], 33.0, kTol);
    EXPECT_NEAR(errors[1], 63.0, kTol);
    EXPECT_TRUE(run.activations("adbreak").empty());
    EXPECT_TRUE(adBreakRequests(run).empty());
}

TEST(AdBreak, PauseFreezesTheCountdown) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(34.0);  // the warning is up since 33 s
    ASSERT_EQ(run.activations("adbreak").size(), 1u);
    run.call("LevelControl", "PauseBtn");
    run.run(10.0);
    EXPECT_TRUE(adBreakRequests(run).empty());
    run.call("LevelControl", "ResumeBtn");
    run.run(5.0);
    const auto calls = run.where("step", "name", "AdCall");
    ASSERT_EQ(calls.size(), 1u);
    const double t0 = startOf(run);
    EXPECT_NEAR(calls[0].t - t0, 36.4, kTol);          // game time: the pause does not count
    EXPECT_GE(calls[0].rt - calls[0].t, 10.0 - kTol);  // ... but ten real seconds went by
}

TEST(AdBreak, DayCompletedDuringTheWarningLeavesItShownAndRequestsNothing) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(35.0);
    run.call("LevelControl", "LevelCompleteFunction");
    run.run(40.0);  // past AdCall and the next repetition at 63 s
    EXPECT_EQ(run.where("step", "name", "AdCall").size(), 1u);
    EXPECT_TRUE(adBreakRequests(run).empty());
    EXPECT_TRUE(run.engine().find("adbreak")->activeSelf());
    EXPECT_EQ(run.activations("adbreak").size(), 1u);  // no second warning after completion
}

}  // namespace
}  // namespace td::test
