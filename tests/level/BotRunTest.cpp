// The autoplay player in the real program: from the boot screen on a fresh store, through the
// menu, to the level-complete panel of day 1, whatever the seed and with no ads at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/state/SavedKeys.h"
#include "platform/SceneBuilder.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "support/World.h"

namespace td::test {
namespace {

struct BotCase {
    int seed;
    const char* ads;
};

class BotRun : public ::testing::TestWithParam<BotCase> {};

TEST_P(BotRun, CompletesDayOneFromAFreshStore) {
    const BotCase c = GetParam();
    TempDir dir;
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", dir / "save", "--seed",
                   std::to_string(c.seed), "--ads", c.ads, "--until", "step:LevelCompleteFunction"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: day 1 complete in "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: 1 day(s) played"), std::string::npos) << r.out;
}

std::vector<BotCase> botCases() {
    std::vector<BotCase> cases;
    for (int seed = 1; seed <= 20; ++seed) cases.push_back({seed * 7919, "fill"});
    cases.push_back({3, "none"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRun, ::testing::ValuesIn(botCases()), [](const auto& info) {
    return "seed" + std::to_string(info.param.seed) + "_ads_" + info.param.ads;
});

// A bot that cannot go on says so and fails the run instead of running forever: here a day-1
// scene whose congratulation panel has lost its button, so nothing on screen moves on.
TEST(BotRunFault, AStuckPlayerFailsTheRun) {
    namespace fs = std::filesystem;
    TempDir dir;
    fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path day1 = dir.path() / "data" / "scenes" / "day1.scene";
    std::stringstream text;
    text << std::ifstream(day1).rdbuf();
    std::string scene = text.str();
    const std::string button = "comp Button { onClick GameController LevelControl.Level1ConrolActive }";
    ASSERT_NE(scene.find(button), std::string::npos);
    scene.replace(scene.find(button), button.size(), "");
    std::ofstream(day1) << scene;

    const ProcessResult r = runBinary({"--headless", "--data", dir / "data", "--bot", "--fresh", "--save", dir / "save",
                                       "--start", "GamePlay", "--day", "1"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find("autoplay: nothing to do for"), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: no day completed"), std::string::npos) << r.out;
}

// A saved game further on than the days this build has: the bot says so and stops at once.
TEST(BotRunFault, ADayWithNothingInItEndsTheRunCalmly) {
    int emptyDay = 0;
    {
        EngineConfig config;
        config.dataDir = TD_SOURCE_DATA_DIR;
        World w(config);
        std::vector<SceneError> errors;
        ASSERT_TRUE(w.engine.loadSceneNow("GamePlay", &errors));
        for (int day = saved::kDays; day >= 2; --day)
            if (GameObject* root = w.engine.find("level" + std::to_string(day)); root && root->childCount() == 0)
                emptyDay = day;
    }
    if (emptyDay == 0) GTEST_SKIP() << "every day has content: no saved game can be further on than the build";
    TempDir dir;
    const ProcessResult r = runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save",
                                       dir / "save", "--start", "GamePlay", "--day", std::to_string(emptyDay)});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: day " + std::to_string(emptyDay) + " has nothing to play in this build; stopping"),
              std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace td::test
