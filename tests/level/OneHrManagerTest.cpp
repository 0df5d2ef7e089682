// One HR manager on screen: wherever a day shows a stand-in of her (seated at her desk, before
// the boss, in the boss's doorway), the player's own figure is hidden, and it comes back when
// the player walks again. Each day is played by the autoplay player to its level-complete
// panel and its trace is followed frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

struct StandInDay {
    int day;
    std::vector<std::string> standIns;  // objects whose activation shows a stand-in
    bool walksAgain;                    // control returns after a stand-in: she is shown again
};

// Day 11's stand-in sits at her desk from the start: the day's root shows her.
const StandInDay kDays[] = {
    {3, {"hrOnchair"}, false}, {8, {"devBossfrontlvl8"}, false}, {9, {"devBossfrontlvl9", "hrOnchairlvl9"}, true},
    {11, {"level11"}, false},  {13, {"hrOnchair13"}, false},     {17, {"hrOnchair17"}, false},
};

struct Activation {
    long frame;
    std::string obj;
    bool on;
};

std::vector<Activation> activations(const std::filesystem::path& trace) {
    const std::regex re(R"re("f":(\d+),.*"ev":"active","obj":"([^"]+)".*"on":(true|false))re");
    std::vector<Activation> out;
    std::ifstream in(trace);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, re)) out.push_back({std::stol(m[1]), m[2], m[3] == "true"});
    return out;
}

class OneHrManager : public ::testing::TestWithParam<StandInDay> {};

TEST_P(OneHrManager, ThePlayersFigureIsHiddenWhileAStandInOfHerIsShown) {
    const StandInDay& d = GetParam();
    TempDir dir;
    const auto trace = dir / "trace.jsonl";
    const ProcessResult r = runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save",
                                       dir / "save", "--start", "GamePlay", "--day", std::to_string(d.day), "--seed",
                                       "7", "--until", "step:LevelCompleteFunction", "--trace", trace});
    ASSERT_EQ(r.status, 0) << r.out << r.err;

    const std::set<std::string> standIns(d.standIns.begin(), d.standIns.end());
    std::map<std::string, bool> live;
    bool playerLive = true, everShown = false, shownAgain = false;
    const std::vector<Activation> acts = activations(trace);
    // The state at the end of each frame: a frame may show her again and hide the stand-in.
    auto checkFrame = [&](long frame) {
        bool anyStandIn = false;
        for (const auto& [name, on] : live) anyStandIn = anyStandIn || on;
        everShown = everShown || anyStandIn;
        EXPECT_FALSE(anyStandIn && playerLive) << "day " << d.day << ", frame " << frame << ": two HR managers";
    };
    for (std::size_t i = 0; i < acts.size(); ++i) {
        const Activation& a = acts[i];
        if (a.obj == "player") {
            if (a.on && !playerLive && everShown) shownAgain = true;
            playerLive = a.on;
        } else if (standIns.count(a.obj)) {
            live[a.obj] = a.on;
        }
        if (i + 1 == acts.size() || acts[i + 1].frame != a.frame) checkFrame(a.frame);
    }
    EXPECT_TRUE(everShown) << "the day shows its stand-in";
    EXPECT_EQ(shownAgain, d.walksAgain) << "her figure comes back exactly when she walks again";
}

INSTANTIATE_TEST_SUITE_P(Days, OneHrManager, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return "day" + std::to_string(info.param.day); });

}  // namespace
}  // namespace td::test
