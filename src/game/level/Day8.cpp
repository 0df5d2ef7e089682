// Day 8 after the boss's conversation: the four newcomers come in one after another, each
// introduces himself or herself in a dialogue box, and leaves when the next one comes in. One
// routine over the row's four; the door of the boss's office is opened at each change.
#include "game/level/InterviewHelpers.h"
#include "game/level/SharedBindings.h"
#include "game/level/TeamDays.h"

namespace td::team_days {

namespace {

using Lc = LevelControl;

const IntroductionsDay kDay8 = {
    .day = 8,
    .walk = {.opening = "Day8Start",
             .control = "Level8ConrolActive",
             .properStart = "Level8ProperStrt",
             .bossTag = "devbosslvl8",
             .atTheBoss = "bossSittingViewLvl8",
             .controlAfterTitle = 6.0,
             .title = hidden("day8start"),
             .startPanel = hidden("startPanellvl8"),
             .openingCamera = "camAnim",
             .arrow = hidden("arrowlvl8"),
             .playerStart = shared::playerPoslvl4,
             .bossView = hidden("bossViewlvl8"),
             .figureBeforeBoss = hidden("devBossfrontlvl8"),
             .box = hidden("convoPanellvl8")},
    .bossTalkEnds = {"level8convo", "Afterone8", "ConvoEndLvl8"},
    .closing = "day8End",
    .hrReturn = "hrreturn",
    .wayOut = "returnPathlvl8",
    .closingTitle = hidden("day8completed"),
    .door = shared::doorLvl4,
    .newcomers = {{
        {"FirstCandidateIn",
         {"lvl8intro1", "Afterone8Intro2", "Secondcandid"},
         hidden("introcandid1"),
         hidden("firstIntro")},
        {"SecondCandidateIn",
         {"lvl8intro2", "Afterone8Intro3", "Thirdcandid"},
         hidden("introcandid2"),
         hidden("secondIntro")},
        {"ThirdCandidateIn",
         {"lvl8intro3", "Afterone8Intro4", "Fourthcandid"},
         hidden("introcandid3"),
         hidden("thirdIntro")},
        {"FourthCandidateIn",
         {"lvl8intro4", "Afterone8Intro5", "FourthcandidateOut"},
         hidden("introcandid4"),
         hidden("fourthIntro")},
    }},
};

void leave(Lc& lc, const IntroductionsDay& d, const Newcomer& who) { lc.walkPath(lc[who.person], lc[d.wayOut]); }

// Newcomer `I` comes in; every one but the first takes over from the one before, who leaves
// through the opened door.
template <std::size_t I>
Routine comesIn(Lc& lc, const IntroductionsDay& d) {
    if constexpr (I == 0) {
        co_await waitGame(kFirstComesAfter);
    } else {
        interviews::openBossDoor(lc);
        leave(lc, d, d.newcomers[I - 1]);
        co_await waitGame(kNextComesAfter);
    }
    lc.show(d.newcomers[I].person, true);
    co_await waitGame(kIntroductionAfter);
    lc.show(d.newcomers[I].introduction, true);
}

template <std::size_t I>
void introductionEnded(Lc& lc, const IntroductionsDay& d) {
    lc.show(d.newcomers[I].introduction, false);
    if constexpr (I + 1 < kNewcomers) {
        lc.invoke(d.newcomers[I + 1].comesIn);
    } else {
        leave(lc, d, d.newcomers[I]);
        lc.schedule(&LevelControl::FadeFunctionCG, kDay8FadeAfter);
        lc.invoke(d.closing);
    }
}

Routine closing(Lc& lc, const IntroductionsDay& d) {
    return closingTitle(lc, d.closingTitle, kDay8ClosingTitleSeconds);
}

// The walking controls stay off for the rest of the day.
void BossTalkEnded(Lc& lc, const IntroductionsDay& d) {
    lc.walkOn(lc[d.hrReturn]);
    lc.animBool(lc[d.hrReturn], "walk", true);
    lc.show(d.walk.box, false);
    lc.invoke(d.newcomers.front().comesIn);
}

template <std::size_t I>
DayScript<IntroductionsDay>& newcomer(DayScript<IntroductionsDay>& script, const Newcomer& n) {
    return script.routine(n.comesIn, &comesIn<I>)
        .dialogueEnd(n.introduced, kIntroductionEndsAfter, &introductionEnded<I>);
}

}  // namespace

void checkIntroductionsDay(const DayCheckContext& cx, const IntroductionsDay& d) {
    requireWalkersDisabled(cx, {d.hrReturn});
}

}  // namespace td::team_days

namespace td {

TD_COMPONENT_PART(LevelControl, day8) {
    using namespace team_days;
    const IntroductionsDay& d = kDay8;
    const DialogueEnd& talk = d.bossTalkEnds;
    auto script = walkToTheBoss(cls, d);
    script.dialogueEnd(talk, kBossTalkEndsAfter, &BossTalkEnded)
        .routine(d.closing, &closing)
        .check(&checkIntroductionsDay);
    newcomer<0>(script, d.newcomers[0]);
    newcomer<1>(script, d.newcomers[1]);
    newcomer<2>(script, d.newcomers[2]);
    newcomer<3>(script, d.newcomers[3]);
}

}  // namespace td
