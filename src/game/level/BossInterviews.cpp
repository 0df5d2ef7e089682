// The boss's interview days' script, written once over their rows (BossInterviews.h).
#include "game/level/BossInterviews.h"

#include "game/state/Hires.h"

#include "game/level/DayScript.h"
#include "game/level/InterviewHelpers.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Engine.h"

namespace td::boss_interviews {

namespace {

using Lc = LevelControl;

const BossDay kBossDays[] = {
    {.day = 2,
     .setup = "Level2Working",
     .opening = "Day2Start",
     .properStart = "Level2Startproper",
     .startInterview = "StartInterview",
     .firstSeated = "SittingCandidate1Active",
     .nextCandidate = "NextBnCandidate",
     .secondComesIn = "firstGosecondIn",
     .secondSeated = "SittingCandidate2Active",
     .hire = "HireBtnCandidate",
     .boss = hidden(shared::bosssitting),
     .introCamera = hidden(shared::camCandidate),
     .titleCard = hidden("day2start"),
     .cvPanel = hidden("cvTxt"),
     .sittingView = "bossSitView2",
     .backView = hidden("bossbackView2"),
     .startButton = hidden("startInterviewBtn"),
     .firstWalking = hidden("hrcandidate1walk"),
     .firstSeatedFigure = hidden("hrcandidate1"),
     .nextButton = hidden("nxtBtn"),
     .secondWalking = hidden("hrcandidate2walk"),
     .secondSeatedFigure = hidden("hrcandidate2"),
     .hireButton = hidden("hireBtn"),
     .congratulations = hidden(shared::congratspanelCandidate),
     .cvSheet = "cvSheet2",
     .firstSheetY = 7.6f,
     .secondSheetY = 7.4f},
    {.day = 14,
     .setup = "Level14Working",
     .opening = "Day14Start",
     .properStart = "Level14Startproper",
     .startInterview = "StartInterview14",
     .firstSeated = "SittingCandidate1Active14",
     .nextCandidate = "NextBnCandidate14",
     .secondComesIn = "firstGosecondIn14",
     .secondSeated = "SittingCandidate14Active",
     .hire = "HireBtnCandidate14",
     .boss = hidden("bosssitting14"),
     .introCamera = "camCandidate14",
     .titleCard = hidden("day14start"),
     .cvPanel = hidden("cvTxt14"),
     .sittingView = "bossSitView14",
     .backView = hidden("bossbackView14"),
     .startButton = hidden("startInterviewBtn14"),
     .firstWalking = hidden("cgcandidnew1walk"),
     .firstSeatedFigure = hidden("cgcandidnew1"),
     .nextButton = hidden("nxtBtn14"),
     .secondWalking = hidden("cgcandidnew2walk"),
     .secondSeatedFigure = hidden("cgcandidnew2"),
     .hireButton = hidden("hireBtn14"),
     .congratulations = hidden("congratspanelCandidate14"),
     .cvSheet = "cvSheet14",
     .firstSheetY = 7.4f,
     .secondSheetY = 7.6f},
};

// The day's setup: day 2's 4 s after the start, day 14's at once (the day table's row says the
// family sets it up).
void Setup(Lc& lc, const BossDay& d) {
    lc.show(d.boss, true);
    lc.show(d.introCamera, false);
    lc.fadeThrough();
    interviews::showSheet(lc, lc.hr, d.firstSheetY);
    // Goes by the row's step name, which the registration at the end binds to titleThenCvPanel.
    lc.invoke(d.opening);
}

// The title waits for the fade, stays for kTitleLasts and then gives way to the CV panel. Nothing
// is scheduled after that: the script rests until the player's button brings ProperStart.
Routine titleThenCvPanel(Lc& lc, const BossDay& d) {
    co_await waitGame(kTitleAfterFade);
    lc.showCaption(lc[d.titleCard]);
    co_await waitGame(kTitleLasts);
    lc.show(d.cvPanel, true);
    lc.show(d.titleCard, false);
    lc.activate(lc.bgTxt, false);
}

void ProperStart(Lc& lc, const BossDay& d) {
    lc.show(d.startButton, true);
    lc.show(d.cvPanel, false);
    lc.show(d.backView, true);
    lc.show(d.sittingView, false);
}

void StartInterview(Lc& lc, const BossDay& d) {
    lc.show(d.startButton, false);
    lc.show(d.firstWalking, true);
    lc.walkOn(lc[d.firstWalking]);
    lc.animBool(lc[d.firstWalking], "walk", true);
    lc.schedule(d.firstSeated, kFirstSeatedAfter);
}

// Whether or not the walk has ended: the walk is made to end before this.
void FirstSeated(Lc& lc, const BossDay& d) {
    lc.log("walk1");
    // The walking and the seated candidate are two separate figures, so sitting down is a swap of
    // which one is shown.
    lc.show(d.firstSeatedFigure, true);
    lc.show(d.firstWalking, false);
    lc.animBool(lc[d.boss], "talk", true);
    lc.show(d.nextButton, true);
}

// The walking figure that was hidden at the seating comes back for the way out, this time along
// returnPath. The second candidate's entrance is started here too, and does not wait for the first
// to have left.
void NextCandidate(Lc& lc, const BossDay& d) {
    interviews::showSheet(lc, lc.hr, d.secondSheetY);
    interviews::openBossDoor(lc);
    lc.show(d.nextButton, false);
    lc.show(d.firstWalking, true);
    lc.walkPath(lc[d.firstWalking], lc[shared::returnPath].get());
    lc.animBool(lc[d.firstWalking], "walk", true);
    lc.show(d.firstSeatedFigure, false);
    lc.invoke(d.secondComesIn);
}

Routine secondComesIn(Lc& lc, const BossDay& d) {
    // This pause alone holds the second candidate back while the first walks out, so a change to
    // the length of that walk has to be weighed against it.
    co_await waitGame(kSecondSetsOffAfter);
    lc.show(d.secondWalking, true);
    lc.walkOn(lc[d.secondWalking]);
    lc.animBool(lc[d.secondWalking], "walk", true);
    lc.invoke(d.secondSeated);
}

// The wait counts from the moment the second sets off, since secondComesIn invokes this right
// after starting the walk. The hire button follows kHireButtonAfter later, so nobody can be hired
// before the candidate is seated.
Routine secondSitsDown(Lc& lc, const BossDay& d) {
    co_await waitGame(kSecondSeatedAfter);
    lc.show(d.secondWalking, false);
    lc.show(d.secondSeatedFigure, true);
    co_await waitGame(kHireButtonAfter);
    lc.show(d.hireButton, true);
}

// Only the second candidate can be hired (the first has no hire control).
constexpr int kHiredCandidate = 1;

void Hire(Lc& lc, const BossDay& d) {
    // The hire is stored under the row's day before the panel and the closing fade, so it does not
    // depend on either being seen through. Candidates count from 0, which makes index 1 the
    // second.
    hires::recordHire(lc.engine().store(), d.day, kHiredCandidate);
    lc.show(d.congratulations, true);
    lc.show(d.hireButton, false);
    lc.schedule(&LevelControl::FadeFunction, kClosingFadeAfter);
}

}  // namespace

}  // namespace td::boss_interviews

namespace td {

// Registers nine steps per row, so both days run the same functions, each with its own row as `d`.
// Four of them wait for a button; the opening, the seatings and the second entrance are reached by
// invoke or schedule from the step before.
TD_COMPONENT_PART(LevelControl, bossInterviews) {
    using namespace boss_interviews;
    // A reference into the static table, not a copy: a script that holds on to the row still has a
    // live one after this loop.
    for (const BossDay& d : kBossDays)
        DayScript<BossDay>(cls, d)
            .step(d.setup, &Setup)
            .routine(d.opening, &titleThenCvPanel)
            .button(d.properStart, &ProperStart)
            .button(d.startInterview, &StartInterview)
            .step(d.firstSeated, &FirstSeated)
            .button(d.nextCandidate, &NextCandidate)
            .routine(d.secondComesIn, &secondComesIn)
            .routine(d.secondSeated, &secondSitsDown)
            .button(d.hire, &Hire)
            .check(&checkBossDay);
}

}  // namespace td
