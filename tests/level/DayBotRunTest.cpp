// The autoplay player plays each instruction and team day to its level-complete panel, from
// `--start GamePlay --day N` at 30, 60 and 240 frames a second and from the boot screen with a
// saved game on that day; at every rate the day closes with its own delays.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

struct Closing {
    int day;
    const char* last;  // the step that starts the closing
    const char* fade;  // the closing fade it schedules
    double fadeAfter;
};

constexpr Closing kClosings[] = {
    {3, "Day3Completed", "FadeFunction", 3.0},      {5, "CgSittingStart", "FadeFunctionCG", 6.0},
    {7, "DevSittingStart", "FadeFunctionCG", 13.0}, {8, "FourthcandidateOut", "FadeFunctionCG", 6.0},
    {9, "Level9Complete", "FadeFunctionCG", 1.0},   {10, "ConvoEndLvl10", "FadeFunctionCG", 3.0},
    {11, "JackReturn11", "FadeFunctionCG", 6.0},
};

// Game time of the first `step` event of `name` in a trace file; -1 when there is none.
double stepTime(const std::filesystem::path& trace, const std::string& name) {
    std::ifstream in(trace);
    const std::regex re("\"t\":([0-9.]+).*\"ev\":\"step\".*\"name\":\"" + name + "\"");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, re)) return std::stod(m[1]);
    return -1.0;
}

struct BotDayCase {
    Closing closing;
    int fps;
};

class BotDay : public ::testing::TestWithParam<BotDayCase> {};

TEST_P(BotDay, PlaysTheDayToItsPanelWithTheSameClosing) {
    const auto [c, fps] = GetParam();
    TempDir dir;
    const auto trace = dir / "trace.jsonl";
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", dir / "save", "--start",
                   "GamePlay", "--day", std::to_string(c.day), "--fps", std::to_string(fps), "--seed",
                   std::to_string(fps * 31 + c.day), "--until", "step:LevelCompleteFunction", "--trace", trace});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: day " + std::to_string(c.day) + " complete in "), std::string::npos) << r.out;
    const double last = stepTime(trace, c.last), fade = stepTime(trace, c.fade),
                 panel = stepTime(trace, "LevelCompleteFunction");
    ASSERT_GE(last, 0.0) << c.last;
    EXPECT_NEAR(fade - last, c.fadeAfter, 1e-3);
    EXPECT_NEAR(panel - fade, 2.5, 1e-3);
}

std::vector<BotDayCase> botDayCases() {
    std::vector<BotDayCase> cases;
    for (const Closing& c : kClosings)
        for (int fps : {30, 60, 240}) cases.push_back({c, fps});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Days, BotDay, ::testing::ValuesIn(botDayCases()), [](const auto& info) {
    return "day" + std::to_string(info.param.closing.day) + "_fps" + std::to_string(info.param.fps);
});

// From the boot screen, as a player whose saved game stands on the day: the menu's newest open
// day is that one, and the bot goes on through the days after it that have content.
class BotDayFromBoot : public ::testing::TestWithParam<int> {};

TEST_P(BotDayFromBoot, PlaysTheSavedDayFromTheBootScreen) {
    const int day = GetParam();
    const std::string index = std::to_string(day - 1);
    TempDir dir;
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", dir / "save", "--pref",
                   "levelNo=" + index, "--pref", "UnlockedLevel=" + index, "--seed", "11"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: day " + std::to_string(day) + " complete in "), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Days, BotDayFromBoot, ::testing::Values(3, 5, 7, 8),
                         [](const auto& info) { return "day" + std::to_string(info.param); });

}  // namespace
}  // namespace td::test
