// Day 8 after the boss's conversation: the four newcomers come in one after another, each
// introduces himself or herself in a dialogue box, and leaves when the next one comes in. One
// routine over a table of the four; the door of the boss's office is opened at each change.
#include <array>

#include "game/level/DayChecks.h"
#include "game/level/InterviewHelpers.h"
#include "game/level/LevelControl.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

using Lc = LevelControl;

struct Newcomer {
    const char* arrives;     // the routine that brings this newcomer in
    const char* introEnded;  // the step after the introduction box's last line
    DayBinding person, introduction;
};

constexpr std::array<Newcomer, 4> kNewcomers = {{
    {"FirstCandidateIn", "Secondcandid", &Lc::introcandid1, &Lc::firstIntro},
    {"SecondCandidateIn", "Thirdcandid", &Lc::introcandid2, &Lc::secondIntro},
    {"ThirdCandidateIn", "Fourthcandid", &Lc::introcandid3, &Lc::thirdIntro},
    {"FourthCandidateIn", "FourthcandidateOut", &Lc::introcandid4, &Lc::fourthIntro},
}};

constexpr double kFirstComesAfter = 5.0;     // from the end of the boss's conversation
constexpr double kNextComesAfter = 3.0;      // from the previous one leaving
constexpr double kIntroductionAfter = 6.0;   // from the newcomer coming in
constexpr double kClosingFadeAfter = 6.0;    // from the last one leaving
constexpr double kClosingTitleSeconds = 2.5;

void leave(Lc& lc, DayBinding person) { lc.walkPath(lc.*person, lc.returnPathlvl8); }

// Newcomer `i` comes in; every one but the first takes over from the one before, who leaves
// through the opened door.
Routine comesIn(Lc& lc, std::size_t i) {
    if (i == 0) {
        co_await waitGame(kFirstComesAfter);
    } else {
        interviews::openBossDoor(lc);
        leave(lc, kNewcomers[i - 1].person);
        co_await waitGame(kNextComesAfter);
    }
    lc.activate(lc.*kNewcomers[i].person, true);
    co_await waitGame(kIntroductionAfter);
    lc.activate(lc.*kNewcomers[i].introduction, true);
}

Routine closingTitle(Lc& lc) {
    lc.showCaption(lc.day8completed);
    co_await waitGame(kClosingTitleSeconds);
    lc.hideCaption(lc.day8completed);
}

void day8End(Lc& lc) { lc.startRoutine(closingTitle(lc)); }

void ConvoEndLvl8(Lc& lc) {
    lc.walkOn(lc.hrreturn);
    lc.animBool(lc.hrreturn, "walk", true);
    lc.activate(lc.convoPanellvl8, false);
    lc.invoke(kNewcomers.front().arrives);  // the walking controls stay off for the rest of the day
}

void introductionEnded(Lc& lc, std::size_t i) {
    lc.activate(lc.*kNewcomers[i].introduction, false);
    if (i + 1 < kNewcomers.size()) {
        lc.invoke(kNewcomers[i + 1].arrives);
        return;
    }
    leave(lc, kNewcomers[i].person);
    lc.schedule(&LevelControl::FadeFunctionCG, kClosingFadeAfter);
    lc.call(&day8End);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, day8) {
    using L = LevelControl;
    cls.field("day8start", &L::day8start)
        .field("day8completed", &L::day8completed)
        .field("startPanellvl8", &L::startPanellvl8)
        .field("camAnim", &L::camAnim)
        .field("arrowlvl8", &L::arrowlvl8)
        .field("bossViewlvl8", &L::bossViewlvl8)
        .field("devBossfrontlvl8", &L::devBossfrontlvl8)
        .field("convoPanellvl8", &L::convoPanellvl8)
        .field("hrreturn", &L::hrreturn)
        .field("introcandid1", &L::introcandid1)
        .field("introcandid2", &L::introcandid2)
        .field("introcandid3", &L::introcandid3)
        .field("introcandid4", &L::introcandid4)
        .field("returnPathlvl8", &L::returnPathlvl8)
        .field("firstIntro", &L::firstIntro)
        .field("secondIntro", &L::secondIntro)
        .field("thirdIntro", &L::thirdIntro)
        .field("fourthIntro", &L::fourthIntro);
    cls.step("ConvoEndLvl8", &ConvoEndLvl8).step("day8End", &day8End);
    for (std::size_t i = 0; i < kNewcomers.size(); ++i) {
        cls.familyStep(kNewcomers[i].arrives, [i](Lc& lc) { lc.startRoutine(comesIn(lc, i)); })
            .familyStep(kNewcomers[i].introEnded, [i](Lc& lc) { introductionEnded(lc, i); });
    }
}

TD_DAY_NEEDS(day8, DayNeeds{
    .day = 8,
    .bindings = {"day8start", "day8completed", "startPanellvl8", "camAnim", "arrowlvl8", "playerPoslvl4", "bossViewlvl8",
                 "devBossfrontlvl8", "convoPanellvl8", "hrreturn", "introcandid1", "introcandid2", "introcandid3",
                 "introcandid4", "returnPathlvl8", "firstIntro", "secondIntro", "thirdIntro", "fourthIntro", "doorLvl4"},
    .startHidden = {"day8start", "day8completed", "startPanellvl8", "arrowlvl8", "bossViewlvl8", "devBossfrontlvl8",
                    "convoPanellvl8", "introcandid1", "introcandid2", "introcandid3", "introcandid4", "firstIntro",
                    "secondIntro", "thirdIntro", "fourthIntro"},
    .zoneTags = {"devbosslvl8"},
    .buttonSteps = {"Level8ProperStrt"},
    .endFlags = {"level8convo", "lvl8intro1", "lvl8intro2", "lvl8intro3", "lvl8intro4"},
    .extra = [](const DayCheckContext& cx) { requireWalkersDisabled(cx, {"hrreturn"}); },
});

}  // namespace td
