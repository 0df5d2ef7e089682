// Completing a day and stepping to the next: the progress record, the next day's index, the
// completion event, the level-complete panel and its medium rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "flow/GameRun.h"
#include "game/state/SavedKeys.h"
#include "services/LocalAnalytics.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

struct ProgressCase {
    const char* name;
    std::vector<std::string> prefs;  // KEY=VALUE before the start
    int unlockedAfter;               // UnlockedLevel once the day is complete
    int nextLevel;                   // levelNo stored by NextLevel
    const char* levelName;           // the completion event's second name
};

const ProgressCase kProgress[] = {
    {"FreshInstallFirstDay", {}, 1, 1, "Level_No0"},
    {"LastDayAtTheFrontier", {"levelNo=19", "UnlockedLevel=19"}, 20, 0, "Level_No19"},
    {"RaisedByOneNotToTheDay", {"levelNo=4", "UnlockedLevel=2"}, 3, 5, "Level_No4"},
    {"VideoModeDayKeepsProgress", {"levelNo=5", "UnlockedLevel=2", "watchvideovalue=true"}, 2, 2, "Level_No5"},
    {"ReplayOfAnEarlierDay", {"levelNo=1", "UnlockedLevel=5"}, 5, 2, "Level_No1"},
    {"FalseIsNotVideoMode", {"levelNo=3", "UnlockedLevel=3", "watchvideovalue=false"}, 4, 4, "Level_No3"},
    // Stored values outside their range read as the nearest valid one.
    {"UnlockedBeyondTwenty", {"levelNo=19", "UnlockedLevel=99"}, 99, 0, "Level_No19"},
    {"NegativeUnlocked", {"levelNo=0", "UnlockedLevel=-4"}, 1, 1, "Level_No0"},
    {"VideoModeWithTwentyOpensTheLastDay",
     {"levelNo=7", "UnlockedLevel=20", "watchvideovalue=true"},
     20,
     19,
     "Level_No7"},
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, CompletionRecordsAndNextLevelSteps) {
    const ProgressCase& c = GetParam();
    std::vector<std::string> args = {"--start", "GamePlay"};
    for (const auto& p : c.prefs) args.insert(args.end(), {"--pref", p});
    GameRun run(args);
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    run.call("LevelControl", "LevelCompleteFunction");
    EXPECT_EQ(run.store().getInt("UnlockedLevel", 0), c.unlockedAfter);
    EXPECT_TRUE(run.engine().find("LevelComplete")->activeSelf());

    const auto completion = run.where("analytics", "status", "complete");
    ASSERT_EQ(completion.size(), 1u);
    EXPECT_EQ(completion[0].get("name1"), "Level_Complete");
    EXPECT_EQ(completion[0].get("name2"), c.levelName);

    run.call("LevelControl", "NextLevel");
    EXPECT_EQ(run.store().getInt("levelNo", -1), c.nextLevel);
    EXPECT_EQ(run.store().getString("watchvideovalue"), "false");
    run.run(0.5);
    // After the last day the ending comes first; skipped, the step goes on as on any day.
    if (c.levelName == std::string("Level_No19")) {
        EXPECT_EQ(run.engine().sceneName(), "Ending");
        EXPECT_TRUE(run.where("ad", "detail", "Show_Interstitial(false)").empty()) << "not over the ending";
        run.call("EndingControl", "SkipEnding");
        run.run(0.5);
    }
    // The next day is a fresh load of the gameplay scene, with an interstitial on the way.
    std::size_t loads = 0;
    for (const auto& e : run.where("scene", "name", "GamePlay")) loads += e.get("op") == "load";
    EXPECT_EQ(loads, 2u);
    EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(false)").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rules, Progress, ::testing::ValuesIn(kProgress),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelComplete, PanelShowsDayAndInterviewsAndAsksForTheMrecOncePerScene) {
    GameRun run({"--start", "GamePlay", "--day", "4"});
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    run.call("LevelControl", "LevelCompleteFunction");
    run.call("LevelControl", "LevelCompleteFunction");
    EXPECT_EQ(run.where("text", "obj", "lvlcompday").back().get("text"), "4");
    EXPECT_EQ(run.where("text", "obj", "lvlcompinterview").back().get("text"), "4");  // four candidates on day 4
    EXPECT_EQ(run.where("ad", "detail", "ShowMrecBanner").size(), 1u);
    run.call("LevelControl", "RestartBtn");
    run.run(0.5);
    run.call("LevelControl", "LevelCompleteFunction");
    EXPECT_EQ(run.where("ad", "detail", "ShowMrecBanner").size(), 2u);  // the new scene asks again
}

TEST(LevelComplete, ClosingFadesLeadToThePanel) {
    for (const char* fade : {"FadeFunction", "FadeFunctionCG", "FadeFunctionQA"}) {
        GameRun run({"--start", "GamePlay", "--day", "9"});
        ASSERT_TRUE(run.ok());
        run.run(2.0);  // past the day setup's own fade
        const double t = run.engine().now();
        run.call("LevelControl", fade);
        run.run(3.0);
        ASSERT_EQ(run.activations("fadeIn", false).size(), 2u) << fade;
        EXPECT_NEAR(run.activations("fadeIn", false).back() - t, 1.5, 1.0 / 60 + 1e-6) << fade;
        EXPECT_NEAR(firstOr(run.stepTimes("LevelCompleteFunction")) - t, 2.5, 1.0 / 60 + 1e-6) << fade;
        EXPECT_TRUE(run.engine().find("LevelComplete")->activeSelf()) << fade;
    }
}

// What a step did, without the times: its trace from its `step` event until the scene it
// loads has become the current one.
std::vector<std::string> whatItDid(const GameRun& run, const std::string& step) {
    std::vector<std::string> out;
    bool started = false;
    for (const auto& e : run.trace()) {
        started = started || (e.ev == "step" && e.get("name") == step);
        if (!started) continue;
        std::string line = e.ev;
        for (const auto& [key, value] : e.fields) line += " " + key + "=" + value;
        out.push_back(line);
        if (e.ev == "scene" && e.get("op") == "active") break;
    }
    return out;
}

// The level-complete panel's shade covers the pause button, so the panel carries its own ways
// home and to the same day again, and they do exactly what the pause menu's do: by scripted
// taps, from a fast-forward and with video mode on, the same trace from the step to the scene
// it loads (time back to 1, the medium rectangle hidden, the saved keys, the load).
TEST(LevelComplete, ItsHomeAndRestartDoWhatThePauseMenusDo) {
    struct Case {
        const char* onThePanel;
        const char* onThePauseMenu;
        const char* step;
        const char* scene;
        const char* video;  // watchvideovalue afterwards
    };
    const Case cases[] = {
        {"completeHomeBtn", "homeBtn", "HomeBtn", "MainMenu", "false"},
        {"completeRestartBtn", "restartBtn", "RestartBtn", "GamePlay", "true"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> did[2];
        for (const bool fromThePanel : {true, false}) {
            SCOPED_TRACE(fromThePanel ? c.onThePanel : c.onThePauseMenu);
            TempDir dir("complete");
            const std::string script =
                dir.write("taps.txt", std::string("1 tap fastForwardBtn\n5 tap ") +
                                          (fromThePanel ? c.onThePanel : c.onThePauseMenu) + "\n");
            GameRun run({"--start", "GamePlay", "--day", "7", "--pref", "watchvideovalue=true", "--script", script},
                        dataWithMenu());
            ASSERT_TRUE(run.ok());
            run.run(2.0);
            ASSERT_EQ(run.engine().timeScale(), 3.0);
            run.call("LevelControl", fromThePanel ? "LevelCompleteFunction" : "PauseBtn");
            run.run(4.0);
            EXPECT_EQ(run.engine().sceneName(), c.scene);
            EXPECT_EQ(run.engine().timeScale(), 1.0);
            EXPECT_EQ(run.store().getString("watchvideovalue"), c.video);
            EXPECT_EQ(run.store().getInt("levelNo", -1), 6);
            EXPECT_EQ(run.where("touch", "obj", fromThePanel ? c.onThePanel : c.onThePauseMenu).size(), 1u);
            did[fromThePanel ? 0 : 1] = whatItDid(run, c.step);
        }
        const auto has = [&](const std::string& start) {
            return std::any_of(did[0].begin(), did[0].end(),
                               [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        };
        EXPECT_TRUE(has("timescale value=1")) << c.step;
        EXPECT_TRUE(has("ad op=\"request\" format=\"mrec\" detail=\"HideMrecBanner\"")) << c.step;
        EXPECT_TRUE(has(std::string("scene op=\"load\" name=\"") + c.scene)) << c.step;
        EXPECT_EQ(did[0], did[1]) << c.step;
    }
}

// The autoplay player leaves the panel's home and restart alone and goes on with Next.
TEST(LevelComplete, TheAutoplayPlayerGoesOnToTheNextDay) {
    GameRun run({"--start", "GamePlay", "--day", "7", "--bot", "--seed", "7"});
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    run.call("LevelControl", "LevelCompleteFunction");
    run.run(5.0);
    EXPECT_EQ(run.stepTimes("NextLevel").size(), 1u);
    EXPECT_TRUE(run.stepTimes("HomeBtn").empty());
    EXPECT_TRUE(run.stepTimes("RestartBtn").empty());
    EXPECT_EQ(run.store().getInt("levelNo", -1), 7);
}

// The local analytics keep what the report shows: days started and completed, ad figures.
TEST(AnalyticsReport, FunnelAndAdFiguresFromTheStore) {
    GameRun run({"--start", "GamePlay", "--day", "5"});
    ASSERT_TRUE(run.ok());
    run.run(40.0);  // one ad break with an interstitial
    run.call("LevelControl", "LevelCompleteFunction");
    run.call("LevelControl", "NextLevel");
    run.run(1.0);
    run.finish();
    std::ostringstream out, err;
    ASSERT_EQ(printAnalyticsReport(run.saveDir().string(), saved::kDays, out, err), 0) << err.str();
    const std::string report = out.str();
    EXPECT_NE(report.find("    5        1          1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("    6        1          0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("interstitial"), std::string::npos) << report;
    EXPECT_NE(report.find("revenue reported to analytics"), std::string::npos) << report;
}

// The report's count of one progression event, read from its row in "Progression events";
// -1 when the event has no row.
long eventCount(const std::string& report, const std::string& name, const std::string& status) {
    std::istringstream lines(report.substr(report.find("Progression events")));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream row(line);
        std::string n, s;
        long count = 0;
        if (row >> n >> s >> count && n == name && s == status) return count;
    }
    return -1;
}

// The menu's starts go to the same analytics as the day's: the report counts them.
TEST(AnalyticsReport, CountsTheMenuProgressionStarts) {
    GameRun run({"--start", "MainMenu"});
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    ASSERT_TRUE(run.tap("languageBtn[1]"));
    run.run(0.5);
    ASSERT_TRUE(run.tap("playBtn"));
    run.run(0.5);
    run.finish();
    std::ostringstream out, err;
    ASSERT_EQ(printAnalyticsReport(run.saveDir().string(), saved::kDays, out, err), 0) << err.str();
    const std::string report = out.str();
    ASSERT_NE(report.find("Progression events"), std::string::npos) << report;
    EXPECT_EQ(eventCount(report, "MM_Start", "start"), 1) << report;
    EXPECT_EQ(eventCount(report, "LevelSelection_Start", "start"), 1) << report;
    EXPECT_EQ(eventCount(report, "Pause_Clicked", "start"), -1) << report;
}

}  // namespace
}  // namespace td::test
