// The autoplay player in the real program: from the boot screen on a fresh store, through the
// menu, to the level-complete panel of day 1, whatever the seed and with no ads at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace td::test {
namespace {

struct RunResult {
    int status = -1;
    std::string out;
};

RunResult runCommand(const std::string& cmd) {
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

RunResult runGame(const std::string& args, const std::string& dataDir = TD_SOURCE_DATA_DIR) {
    return runCommand(std::string(TD_BINARY) + " --headless --data " + dataDir + " " + args + " 2>&1");
}

struct BotCase {
    int seed;
    const char* ads;
};

class BotRun : public ::testing::TestWithParam<BotCase> {};

TEST_P(BotRun, CompletesDayOneFromAFreshStore) {
    const BotCase c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / ("td-bot-" + std::to_string(c.seed) + "-" + c.ads);
    std::filesystem::remove_all(dir);
    const RunResult r = runGame("--bot --fresh --save " + dir.string() + " --seed " + std::to_string(c.seed) + " --ads " + c.ads);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.out;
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
    const fs::path root = fs::temp_directory_path() / "td-bot-stuck";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(TD_SOURCE_DATA_DIR, root / "data", fs::copy_options::recursive);
    const fs::path day1 = root / "data" / "scenes" / "day1.scene";
    std::stringstream text;
    text << std::ifstream(day1).rdbuf();
    std::string scene = text.str();
    const std::string button = "comp Button { onClick GameController LevelControl.Level1ConrolActive }";
    ASSERT_NE(scene.find(button), std::string::npos);
    scene.replace(scene.find(button), button.size(), "");
    std::ofstream(day1) << scene;

    const RunResult r = runGame("--bot --fresh --save " + (root / "save").string() + " --start GamePlay --day 1", (root / "data").string());
    fs::remove_all(root);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("autoplay: nothing to do for"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: no day completed"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace td::test
