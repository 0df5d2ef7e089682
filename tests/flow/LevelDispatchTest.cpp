// The gameplay scene's start on every level index: its own row of the day table and no other.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "flow/GameRun.h"
#include "game/state/SavedKeys.h"

namespace td::test {
namespace {

constexpr double kTol = 1.0 / 60 + 1e-6;

struct DayCase {
    int index;
    std::vector<std::string> switchedOn;  // by the start or the day's setup step
    std::vector<std::string> switchedOff;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << "level index " << c.index; }

const DayCase kDays[] = {
    {0, {"laptopAds"}, {}},
    {1, {"camCandidate", "bosslaptopHire", "bosssitting"}, {"camCandidate"}},  // its setup at 4 s
    {2, {"bosssitting", "lvl3Laptop"}, {}},
    {3, {"lvl4Laptop"}, {}},
    {4, {"lvl5Laptop"}, {}},
    {5, {"lvl6Laptop"}, {}},
    {6, {"lvl7Laptop"}, {}},
    {7, {}, {}},
    {8, {}, {}},
    {9, {}, {}},
    {10, {}, {}},
    {11, {}, {}},
    {12, {}, {}},
    {13, {"bosssitting14"}, {"camCandidate14"}},
    {14, {}, {}},
    {15, {"lvl5Laptop"}, {}},
    {16, {"lvl17Laptop"}, {}},
    {17, {"lvl18Laptop"}, {}},
    {18, {}, {}},
    {19, {"lvl17Laptop"}, {}},
};
// A row per day of the game, so a day added to the game cannot go without its case here.
static_assert(std::size(kDays) == saved::kDays);

const std::set<std::string> kSwitchable = {
    "laptopAds",  "camCandidate", "bosslaptopHire", "bosssitting",    "lvl3Laptop",  "lvl4Laptop", "lvl5Laptop",
    "lvl6Laptop", "lvl7Laptop",   "bosssitting14",  "camCandidate14", "lvl17Laptop", "lvl18Laptop"};

class LevelDispatch : public ::testing::TestWithParam<DayCase> {};

TEST_P(LevelDispatch, RunsItsOwnRowAndNoOther) {
    const DayCase& c = GetParam();
    const int day = c.index + 1;
    GameRun run({"--start", "GamePlay", "--day", std::to_string(day)});
    ASSERT_TRUE(run.ok());
    run.run(5.0);
    const double t0 = firstOr(run.stepTimes("ValueGet"));
    ASSERT_GE(t0, 0.0);

    // The day's root, and only it; the day number in the HUD.
    for (int i = 1; i <= saved::kDays; ++i)
        EXPECT_EQ(run.activations("level" + std::to_string(i)).size(), i == day ? 1u : 0u) << "level" << i;
    EXPECT_EQ(run.where("text", "obj", "lvlTxt").front().get("text"), std::to_string(day));
    EXPECT_EQ(run.activations("pauseBtn").size(), 1u);

    // Exactly the objects of the row are switched.
    for (const auto& name : kSwitchable) {
        const bool on = std::find(c.switchedOn.begin(), c.switchedOn.end(), name) != c.switchedOn.end();
        const bool off = std::find(c.switchedOff.begin(), c.switchedOff.end(), name) != c.switchedOff.end();
        EXPECT_EQ(run.activations(name, true).size(), on ? 1u : 0u) << name;
        EXPECT_EQ(run.activations(name, false).size(), off ? 1u : 0u) << name;
    }

    // Setup steps: only this day's, at the start, with its fade; days 1 and 2 schedule theirs.
    for (int d = 3; d <= saved::kDays; ++d) {
        const auto times = run.stepTimes("Level" + std::to_string(d) + "Working");
        EXPECT_EQ(times.size(), d == day ? 1u : 0u) << "Level" << d << "Working";
    }
    if (c.index <= 1) {
        const double delay = c.index == 0 ? 1.0 : 4.0;
        const auto first = run.reached("LevelControl", "Level" + std::to_string(day) + "Working");
        ASSERT_EQ(first.size(), 1u);
        const bool scripted = !run.stepTimes("Level" + std::to_string(day) + "Working").empty();
        EXPECT_NEAR(first.front() - t0, scripted ? delay : 0.0, kTol) << "an unscripted day says so at its start";
        // Day 1 never fades at its start; day 2's own setup fades in, 4 s after the start.
        if (c.index == 0 || !scripted)
            EXPECT_TRUE(run.activations("fadeIn").empty());
        else
            EXPECT_NEAR(firstOr(run.activations("fadeIn", true)) - t0, delay, kTol);
    } else {
        EXPECT_NEAR(firstOr(run.stepTimes("Level" + std::to_string(day) + "Working")) - t0, 0.0, kTol);
        EXPECT_EQ(run.activations("fadeIn", true).size(), 1u);
        EXPECT_NEAR(firstOr(run.activations("fadeIn", false)) - t0, 1.5, kTol);
        EXPECT_EQ(run.reached("LevelControl", "Day" + std::to_string(day) + "Start").size(), 1u);
    }
    // The CV sheet as the day sets it (the scene's own start value comes with the load).
    std::vector<TraceEvent> offsets;
    for (const auto& e : run.where("offset", "material", "hr"))
        if (e.t >= t0 - 1e-9) offsets.push_back(e);
    if (c.index == 13 || c.index == 1) {
        ASSERT_EQ(offsets.size(), 1u);
        EXPECT_NEAR(std::stod(offsets[0].get("x")), 0.5, 1e-6);
        EXPECT_NEAR(std::stod(offsets[0].get("y")), c.index == 13 ? 7.4 : 7.6, 1e-6);
    } else {
        EXPECT_TRUE(offsets.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDay, LevelDispatch, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return "index" + std::to_string(info.param.index); });

// Stored indices outside 0-19 play the nearest day; nothing indexes past the twenty roots.
TEST(LevelStart, OutOfRangeLevelNoPlaysTheNearestDay) {
    struct Case {
        const char* stored;
        int day;
    };
    for (const Case c : {Case{"57", 20}, Case{"-3", 1}, Case{"20", 20}}) {
        GameRun run({"--start", "GamePlay", "--pref", std::string("levelNo=") + c.stored});
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        EXPECT_EQ(run.activations("level" + std::to_string(c.day)).size(), 1u) << c.stored;
        EXPECT_EQ(run.where("text", "obj", "lvlTxt").front().get("text"), std::to_string(c.day)) << c.stored;
    }
}

}  // namespace
}  // namespace td::test
