// The office conversation days (12, 13, 15, 16, 17, 19, 20) played in the real gameplay scene
// by a test player who walks straight into each zone the day waits for and taps each button
// when the day's next step is on it: every day runs its steps in order, with the delays of
// its script measured from the trace, and ends on the level-complete panel.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/world/playercheck.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

// `step` runs `seconds` after `from`: the first run of that step, the last line of the day's
// box ("lastLine"), or the moment an object was first shown ("shown:name"; the titles go up
// a frame after the opening routine starts, as a wait of no time yields a frame).
struct Delay {
    const char* from;
    const char* step;
    double seconds;
};

struct OfficeDay {
    int day;
    std::vector<const char*> steps;  // the director's steps of the day, in order
    const char* lastBox;             // the box whose last line the closing delays count from
    const char* boxEnd;              // that box's end step
    std::vector<Delay> delays;
};

const std::vector<OfficeDay>& officeDays() {
    static const std::vector<OfficeDay> days = {
        {12,
         {"Level12Working", "Day12Start", "Level12ConrolActive", "Level12ProperStrt", "bossSittingView12",
          "ConvoEndLvl12", "day12End", "FadeFunctionCG", "LevelCompleteFunction"},
         "convoPanellvl12",
         "HrLvl12End",
         {{"shown:day12start", "Level12ConrolActive", 5.0},
          {"lastLine", "ConvoEndLvl12", 1.0},
          {"ConvoEndLvl12", "FadeFunctionCG", 6.0},
          {"ConvoEndLvl12", "LevelCompleteFunction", 8.5}}},
        {13,
         {"Level13Working", "Day13Start", "Level13ConrolActive", "Level13ProperStrt", "bossSittingView13",
          "Level13ConrolEnd", "Level13ConrolDisActive", "AdsPostlvl3", "Day3Completed", "FadeFunction",
          "LevelCompleteFunction"},
         "convoPanellvl13",
         "Level13Chat",
         {{"shown:day13start", "Level13ConrolActive", 5.0},
          {"lastLine", "Level13ConrolEnd", 1.5},
          {"Day3Completed", "FadeFunction", 3.0},
          {"Day3Completed", "LevelCompleteFunction", 5.5}}},
        {15,
         {"Level15Working", "Day15Start", "Level15ConrolActive", "Level15Start", "ConvoEndLvl15", "FadeFunctionCG",
          "LevelCompleteFunction"},
         "hrSpeak",
         "Afterone15",
         {{"shown:day15start", "Level15ConrolActive", 4.0},
          {"lastLine", "ConvoEndLvl15", 2.0},
          {"ConvoEndLvl15", "FadeFunctionCG", 5.0},
          {"lastLine", "LevelCompleteFunction", 9.5}}},
        {16,
         {"Level16Working", "Day16Start", "Level16ConrolActive", "bossSittingView16", "Level16ConrolActiveAfterBoss",
          "Level16Shopping", "FadeFunctionCG", "LevelCompleteFunction"},
         "convoPanellvl16",
         "Afterone16",
         {{"shown:day16start", "Level16ConrolActive", 5.0},
          {"lastLine", "Level16ConrolActiveAfterBoss", 2.0},
          {"Level16Shopping", "FadeFunctionCG", 2.0},
          {"Level16Shopping", "LevelCompleteFunction", 4.5}}},
        {17,
         {"Level17Working", "Day17Start", "Level17ConrolActive", "Level17PanelOff", "bossSittingView17",
          "Level17ConrolActiveAfterBoss", "Level17ConrolDisActive", "AdsPostlvl17", "Day3Completed", "FadeFunction",
          "LevelCompleteFunction"},
         "convoPanel17",
         "Afterone17",
         {{"shown:day17start", "Level17ConrolActive", 5.0},
          {"lastLine", "Level17ConrolActiveAfterBoss", 2.0},
          {"Day3Completed", "LevelCompleteFunction", 5.5}}},
        {19,
         {"Level19Working", "Day19Start", "Level19ConrolActive", "Level19Start", "ConvoEndLvl19", "FadeFunctionCG",
          "LevelCompleteFunction"},
         "hrSpeak19",
         "Afterone19",
         {{"shown:day19start", "Level19ConrolActive", 4.0},
          {"lastLine", "ConvoEndLvl19", 2.0},
          {"lastLine", "LevelCompleteFunction", 9.5}}},
        {20,
         {"Level20Working", "Day20Start", "Level20ConrolActive", "Level20PanelOff", "bossSittingView20",
          "Level20ConrolActiveAfterBoss", "ConvoEndLvl20", "FadeFunctionCG", "LevelCompleteFunction"},
         "hrSpeak20",
         "Afterone20End",
         {{"shown:day20start", "Level20ConrolActive", 5.0},
          {"lastLine", "ConvoEndLvl20", 2.0},
          {"lastLine", "FadeFunctionCG", 3.0},
          {"ConvoEndLvl20", "LevelCompleteFunction", 3.5}}},
    };
    return days;
}

void PrintTo(const OfficeDay& d, std::ostream* os) { *os << "day " << d.day; }

// The live trigger zone whose tag calls `step`, or null.
GameObject* liveZoneFor(DayWorld& w, const std::string& step) {
    for (const auto& row : playercheck::zoneTable()) {
        if (row.step != step) continue;
        for (Collider* c : w.engine.physics().colliders())
            if (c->isTrigger && c->object().live() && c->object().tag() == row.tag) return &c->object();
    }
    return nullptr;
}

// The player does what the step waits for: walks into its zone, or taps its button.
void bringAbout(DayWorld& w, const std::string& step) {
    for (int frame = 0; frame < 60 * 120 && w.stepTimes(step).empty(); ++frame) {
        if (GameObject* zone = liveZoneFor(w, step); zone && w.live("joystick")) {
            const Vec3 at = zone->transform().position();
            w.obj("player").transform().setPosition({at.x, 0.0f, at.z});
        } else if (Button* b = w.engine.ui().findButton(step)) {
            w.engine.ui().tap(*b);
            w.frames(2);  // the touch is delivered in the frame after it
            continue;
        }
        w.frames(1);
    }
}

// The time `name` was first switched on.
double shownAt(DayWorld& w, const std::string& name) {
    for (const auto& e : w.events("active", name))
        if (e.get("on") == "true") return e.t;
    return -1.0;
}

// The time the box typed the last character of its last line.
double lastLineEnd(DayWorld& w, const std::string& box) {
    double t = -1.0;
    for (const auto& e : w.events("step", "TextTyperGeneric"))
        if (e.get("name") == "InvokeStop" && e.get("obj") == box) t = e.t;
    return t;
}

class OfficeDayRun : public ::testing::TestWithParam<OfficeDay> {};

TEST_P(OfficeDayRun, StepsRunInOrderWithTheirDelaysToTheLevelCompletePanel) {
    const OfficeDay& d = GetParam();
    DayWorld w(d.day - 1);
    w.startDay();
    for (const char* step : d.steps) {
        bringAbout(w, step);
        ASSERT_FALSE(w.stepTimes(step).empty()) << "day " << d.day << " never ran " << step;
    }
    w.frames(2);
    EXPECT_TRUE(w.live("LevelComplete"));

    // Each step once, in the order of the table.
    double previous = 0.0;
    for (const char* step : d.steps) {
        const auto times = w.stepTimes(step);
        EXPECT_EQ(times.size(), 1u) << step;
        EXPECT_GE(times.front(), previous - 1e-9) << step << " came before the step listed ahead of it";
        previous = times.front();
    }
    const double lastLine = lastLineEnd(w, d.lastBox);
    ASSERT_GE(lastLine, 0.0) << d.lastBox << " typed no line";
    ASSERT_EQ(w.stepTimes(d.boxEnd).size(), 1u) << d.boxEnd;
    for (const Delay& delay : d.delays) {
        const std::string f = delay.from;
        const double from = f == "lastLine"           ? lastLine
                            : f.starts_with("shown:") ? shownAt(w, f.substr(6))
                                                      : w.stepTimes(f).front();
        ASSERT_GE(from, 0.0) << f;
        EXPECT_NEAR(w.stepTimes(delay.step).front() - from, delay.seconds, 1e-6)
            << "day " << d.day << ": " << delay.step << " after " << delay.from;
    }
}

// Plays a day through the table's steps up to and including `last`.
void playUpTo(DayWorld& w, const OfficeDay& d, const std::string& last) {
    for (const char* step : d.steps) {
        bringAbout(w, step);
        ASSERT_FALSE(w.stepTimes(step).empty()) << "day " << d.day << " never ran " << step;
        if (step == last) return;
    }
}

const OfficeDay& officeDay(int day) {
    for (const auto& d : officeDays())
        if (d.day == day) return d;
    throw std::runtime_error("no office day " + std::to_string(day));
}

// Where the player walks again after the talk, walking back into the spot in front of the
// boss starts nothing: the spot went with the arrow or zone that led to it.
TEST(OfficeDays, WalkingBackToTheBossAfterTheTalkDoesNotStartItAgain) {
    struct Case {
        int day;
        const char* atBoss;
        const char* zone;        // the spot in front of the boss
        const char* walksAgain;  // the step that gives the player control back
    };
    for (const Case& c : {Case{13, "bossSittingView13", "bossFront13", "Level13ConrolEnd"},
                          Case{16, "bossSittingView16", "bossFront16", "Level16ConrolActiveAfterBoss"},
                          Case{17, "bossSittingView17", "bossFront17", "Level17ConrolActiveAfterBoss"}}) {
        DayWorld w(c.day - 1);
        w.startDay();
        playUpTo(w, officeDay(c.day), c.walksAgain);
        ASSERT_TRUE(w.live("joystick")) << c.day;
        const Vec3 spot = w.obj(c.zone).transform().position();
        w.obj("player").transform().setPosition({spot.x, 0.0f, spot.z});
        w.run(1.0);
        EXPECT_EQ(w.stepTimes(c.atBoss).size(), 1u) << "day " << c.day;
        EXPECT_TRUE(w.live("joystick")) << "day " << c.day << ": the player still walks";
    }
}

// What is on screen once each day is over (and the walking controls never come back where
// the script keeps them off).
TEST(OfficeDays, EachDayEndsWithItsOwnViewAndNoWalking) {
    struct Case {
        int day;
        std::vector<const char*> live, gone;
    };
    const Case cases[] = {
        {12, {"bossView12"}, {"convoPanellvl12", "day12completed", "startPanellvl12"}},
        {13,
         {"hrSitView13", "hrOnchair13"},
         {"bossView13", "hrBossfront13", "convoPanellvl13", "adsPosted", "postbtnhr"}},
        {15, {"lvl15Gamecam", "camActual15"}, {"hrSpeak", "startPanellvl15"}},
        {16, {"shoppingItem", "lvl16startInstruction"}, {"bossView16", "hrBossfront16", "convoPanellvl16"}},
        {17, {"hrSitView", "hrOnchair17"}, {"camBoss17", "lvl17sittHr", "convoPanel17", "postbtnhr17", "adsPosted"}},
        {19, {"lvl19Gamecam", "camActual19"}, {"hrSpeak19", "startPanellvl19"}},
        {20, {"conference20"}, {"hrSpeak20", "allEmployee20", "camBoss20", "lvl20sittHr", "convoPanel20"}},
    };
    for (const Case& c : cases) {
        DayWorld w(c.day - 1);
        w.startDay();
        playUpTo(w, officeDay(c.day), "LevelCompleteFunction");
        for (const char* name : c.live) EXPECT_TRUE(w.live(name)) << "day " << c.day << ": " << name;
        for (const char* name : c.gone) EXPECT_FALSE(w.live(name)) << "day " << c.day << ": " << name;
        for (const char* control : {"walkPlayerControl", "aim", "joystick"})
            EXPECT_FALSE(w.live(control)) << "day " << c.day << ": " << control;
    }
}

// Day 12: the HR manager walks out of the boss's view while the closing title shows.
TEST(OfficeDays, OnDayTwelveTheHrManagerLeavesUnderTheBossView) {
    DayWorld w(11);
    w.startDay();
    playUpTo(w, officeDay(12), "ConvoEndLvl12");
    const Vec3 before = w.obj("hrBossfront12").transform().position();
    EXPECT_TRUE(w.live("day12completed"));
    w.run(1.6);
    EXPECT_FALSE(w.live("day12completed"));
    EXPECT_FALSE(w.live("bgTxt"));
    EXPECT_GT(glm::length(w.obj("hrBossfront12").transform().position() - before), 3.0f);
    EXPECT_TRUE(w.live("bossView12"));
}

INSTANTIATE_TEST_SUITE_P(Days, OfficeDayRun, ::testing::ValuesIn(officeDays()),
                         [](const auto& info) { return "day" + std::to_string(info.param.day); });

}  // namespace
}  // namespace td::test
