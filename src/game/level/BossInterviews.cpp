// The boss's interview days (2 and 14): the boss sits at his desk and the view stays with him.
// After the day's title the player reads a panel about the candidates' CVs, starts the
// interview, watches the first candidate come in and sit down, sends that one away, watches
// the second come in and hires the second. One script over a row per day.
#include <array>

#include "game/level/InterviewHelpers.h"
#include "game/level/LevelControl.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td::boss_interviews {

namespace {

using Lc = LevelControl;
using ObjectBinding = Ref<GameObject> LevelControl::*;

// What differs between the two days: the names of their steps, their bindings and the order
// in which the CV material shows the two sheets.
struct BossDay {
    // Steps.
    const char* setup;         // day 2's own; day 14's setup is the director's table row
    const char* opening;       // waiting routine: title, then the CV panel
    const char* properStart;   // the CV panel's button
    const char* startInterview;
    const char* firstSeated;   // scheduled by the start of the interview
    const char* nextCandidate;
    const char* secondComesIn;  // waiting routine
    const char* secondSeated;   // waiting routine
    const char* hire;
    // Bindings.
    ObjectBinding boss, introCamera, titleCard, cvPanel, sittingView, backView, startButton;
    ObjectBinding firstWalking, firstSeatedFigure, nextButton, secondWalking, secondSeatedFigure, hireButton,
        congratulations;
    // The CV shown first (set by the setup) and second (set when the first candidate leaves).
    float firstSheetY, secondSheetY;
};

const std::array<BossDay, 2> kBossDays = {{
    {"Level2Working", "Day2Start", "Level2Startproper", "StartInterview", "SittingCandidate1Active", "NextBnCandidate",
     "firstGosecondIn", "SittingCandidate2Active", "HireBtnCandidate",
     &Lc::bosssitting, &Lc::camCandidate, &Lc::day2start, &Lc::cvTxt, &Lc::bossSitView2, &Lc::bossbackView2,
     &Lc::startInterviewBtn, &Lc::hrcandidate1walk, &Lc::hrcandidate1, &Lc::nxtBtn, &Lc::hrcandidate2walk,
     &Lc::hrcandidate2, &Lc::hireBtn, &Lc::congratspanelCandidate, 7.6f, 7.4f},
    {nullptr, "Day14Start", "Level14Startproper", "StartInterview14", "SittingCandidate1Active14", "NextBnCandidate14",
     "firstGosecondIn14", "SittingCandidate14Active", "HireBtnCandidate14",
     &Lc::bosssitting14, &Lc::camCandidate14, &Lc::day14start, &Lc::cvTxt14, &Lc::bossSitView14, &Lc::bossbackView14,
     &Lc::startInterviewBtn14, &Lc::cgcandidnew1walk, &Lc::cgcandidnew1, &Lc::nxtBtn14, &Lc::cgcandidnew2walk,
     &Lc::cgcandidnew2, &Lc::hireBtn14, &Lc::congratspanelCandidate14, 7.4f, 7.6f},
}};

constexpr double kTitleAfterFade = 1.5;
constexpr double kTitleLasts = 3.0;
constexpr double kFirstSeatedAfter = 4.0;    // from the start of the interview
constexpr double kSecondSetsOffAfter = 3.0;  // from sending the first away
constexpr double kSecondSeatedAfter = 4.0;   // from the second setting off
constexpr double kHireButtonAfter = 3.0;     // from the second sitting down
constexpr double kClosingFadeAfter = 10.0;   // from the hire

void show(Lc& lc, ObjectBinding b, bool on) { lc.activate(lc.*b, on); }

// Day 2's setup, 4 s after the start (day 14's is the director's table row, which does the
// same with the day's bindings).
void Setup(Lc& lc, const BossDay& d) {
    show(lc, d.boss, true);
    show(lc, d.introCamera, false);
    lc.fadeThrough();
    interviews::showSheet(lc, lc.hr, d.firstSheetY);
    lc.invoke(d.opening);
}

Routine titleThenCvPanel(Lc& lc, const BossDay& d) {
    co_await waitGame(kTitleAfterFade);
    lc.showCaption(lc.*d.titleCard);
    co_await waitGame(kTitleLasts);
    show(lc, d.cvPanel, true);
    show(lc, d.titleCard, false);
    lc.activate(lc.bgTxt, false);
}

void Opening(Lc& lc, const BossDay& d) { lc.startRoutine(titleThenCvPanel(lc, d)); }

void ProperStart(Lc& lc, const BossDay& d) {
    show(lc, d.startButton, true);
    show(lc, d.cvPanel, false);
    show(lc, d.backView, true);
    show(lc, d.sittingView, false);
}

void StartInterview(Lc& lc, const BossDay& d) {
    show(lc, d.startButton, false);
    show(lc, d.firstWalking, true);
    lc.walkOn(lc.*d.firstWalking);
    lc.animBool(lc.*d.firstWalking, "walk", true);
    lc.schedule(d.firstSeated, kFirstSeatedAfter);
}

// Whether or not the walk has ended: the walk is made to end before this.
void FirstSeated(Lc& lc, const BossDay& d) {
    lc.log("walk1");
    show(lc, d.firstSeatedFigure, true);
    show(lc, d.firstWalking, false);
    lc.animBool(lc.*d.boss, "talk", true);
    show(lc, d.nextButton, true);
}

void NextCandidate(Lc& lc, const BossDay& d) {
    interviews::showSheet(lc, lc.hr, d.secondSheetY);
    interviews::openBossDoor(lc);
    show(lc, d.nextButton, false);
    show(lc, d.firstWalking, true);
    lc.walkPath(lc.*d.firstWalking, lc.returnPath.get());
    lc.animBool(lc.*d.firstWalking, "walk", true);
    show(lc, d.firstSeatedFigure, false);
    lc.invoke(d.secondComesIn);
}

Routine secondComesIn(Lc& lc, const BossDay& d) {
    co_await waitGame(kSecondSetsOffAfter);
    show(lc, d.secondWalking, true);
    lc.walkOn(lc.*d.secondWalking);
    lc.animBool(lc.*d.secondWalking, "walk", true);
    lc.invoke(d.secondSeated);
}

void SecondComesIn(Lc& lc, const BossDay& d) { lc.startRoutine(secondComesIn(lc, d)); }

Routine secondSitsDown(Lc& lc, const BossDay& d) {
    co_await waitGame(kSecondSeatedAfter);
    show(lc, d.secondWalking, false);
    show(lc, d.secondSeatedFigure, true);
    co_await waitGame(kHireButtonAfter);
    show(lc, d.hireButton, true);
}

void SecondSeated(Lc& lc, const BossDay& d) { lc.startRoutine(secondSitsDown(lc, d)); }

void Hire(Lc& lc, const BossDay& d) {
    show(lc, d.congratulations, true);
    show(lc, d.hireButton, false);
    lc.schedule(&LevelControl::FadeFunction, kClosingFadeAfter);
}

}  // namespace

}  // namespace td::boss_interviews

namespace td {

TD_COMPONENT_PART(LevelControl, bossInterviews) {
    using L = LevelControl;
    cls.field("day2start", &L::day2start)
        .field("cvTxt", &L::cvTxt)
        .field("bossSitView2", &L::bossSitView2)
        .field("bossbackView2", &L::bossbackView2)
        .field("startInterviewBtn", &L::startInterviewBtn)
        .field("hrcandidate1walk", &L::hrcandidate1walk)
        .field("hrcandidate1", &L::hrcandidate1)
        .field("hrcandidate2walk", &L::hrcandidate2walk)
        .field("hrcandidate2", &L::hrcandidate2)
        .field("nxtBtn", &L::nxtBtn)
        .field("hireBtn", &L::hireBtn)
        .field("day14start", &L::day14start)
        .field("cvTxt14", &L::cvTxt14)
        .field("bossSitView14", &L::bossSitView14)
        .field("bossbackView14", &L::bossbackView14)
        .field("startInterviewBtn14", &L::startInterviewBtn14)
        .field("cgcandidnew1walk", &L::cgcandidnew1walk)
        .field("cgcandidnew1", &L::cgcandidnew1)
        .field("cgcandidnew2walk", &L::cgcandidnew2walk)
        .field("cgcandidnew2", &L::cgcandidnew2)
        .field("nxtBtn14", &L::nxtBtn14)
        .field("hireBtn14", &L::hireBtn14)
        .field("congratspanelCandidate14", &L::congratspanelCandidate14)
        .field("returnPath", &L::returnPath)
        .field("doorLvl4", &L::doorLvl4);

    using namespace boss_interviews;
    for (const BossDay& day : kBossDays) {
        const BossDay* d = &day;
        auto step = [&cls, d](const char* name, void (*body)(L&, const BossDay&)) {
            cls.familyStep(name, [d, body](L& lc) { body(lc, *d); });
        };
        if (d->setup) step(d->setup, &Setup);
        step(d->opening, &Opening);
        step(d->properStart, &ProperStart);
        step(d->startInterview, &StartInterview);
        step(d->firstSeated, &FirstSeated);
        step(d->nextCandidate, &NextCandidate);
        step(d->secondComesIn, &SecondComesIn);
        step(d->secondSeated, &SecondSeated);
        step(d->hire, &Hire);
    }
}

}  // namespace td
