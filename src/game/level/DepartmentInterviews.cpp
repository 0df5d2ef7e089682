// The department interview days (4 design, 6 development, 18 quality assurance): four
// candidates come in one after another and sit down; the player hands each an application
// form, reviews the four forms at the HR desk and, after a confirmation, watches the boss
// interview them one at a time. From the second candidate on the player can hire, and the
// hire ends the day. One script over a row per day.
#include <array>

#include "game/level/InterviewHelpers.h"
#include "game/level/LevelControl.h"
#include "game/world/FormActive.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td::department_interviews {

namespace {

using Lc = LevelControl;
using ObjectBinding = Ref<GameObject> LevelControl::*;
using Four = std::array<ObjectBinding, 4>;

constexpr int kCandidates = 4;

struct DepartmentDay {
    // Steps.
    const char* opening;  // waiting routine started by the day's setup
    const char* controlsOn;
    const char* properStart;       // the start panel's button
    const char* formsHandedOut;    // called by the fourth hand-out
    const char* objectiveButton;   // the objective panel's button
    const char* atTheDesk;         // the desk zone
    const char* reviewNext;        // the next-form button
    const char* proceed;           // the proceed button
    const char* confirm;           // the confirmation panel's button
    const char* nextButtonOn;      // scheduled by the confirmation
    const char* nextCandidate;     // the next-candidate controls
    std::array<const char*, 3> candidateChanges;  // waiting routines: candidates 2, 3, 4 come in
    const char* hire;
    void (LevelControl::*closing)();
    // Bindings.
    ObjectBinding titleCard, entranceCamera;
    Four arriving;
    ObjectBinding startPanel;
    Four formZones;
    ObjectBinding objectivePanel, deskZone, deskView, reviewButton, proceedButton, confirmationPanel, bossCamera;
    Four interviewed;
    ObjectBinding inPath, outPath;           // candidates 1 to 3 in, 1 and 2 out
    ObjectBinding lastInPath, lastOutPath;   // the fourth routine's
    ObjectBinding nextButton, hireControl, donePanel, congratulations;
    Ref<Material> LevelControl::*sheet;
    // Differences of behaviour and timing.
    bool formsStopTheWriting;
    double nextButtonAfter;  // from the confirmation
    float confirmationSheetY;
    std::array<float, 3> nextSheetY;  // candidates 2, 3, 4
};

const std::array<DepartmentDay, 3> kDepartmentDays = {{
    {"Day4Start", "Level4ConrolActive", "Lvl4ProperStart", "FormDistributionDone", "FormDistributionDoneBtn",
     "Level4ConrolDisActive", "NextBnCandidateLvl4", "Proceedbtn", "ProceedPanelbtn", "NxtBtnBossActive",
     "NextBnCandidatelvl4Boss", {"SecondCandidate", "ThirdCandidate", "FourthCandidate"}, "HireBtnCandidateCG",
     &Lc::FadeFunctionCG,
     &Lc::day4start, &Lc::camenterancelvl4, {&Lc::candid1, &Lc::candid2, &Lc::candid3, &Lc::candid4},
     &Lc::lvl4startPanel, {&Lc::candid1zone, &Lc::candid2zone, &Lc::candid3zone, &Lc::candid4zone},
     &Lc::lvl4ObjPanel, &Lc::hrsitZone, &Lc::hrsitting, &Lc::nxtBtncg, &Lc::proceedBtn, &Lc::proceedPanel,
     &Lc::bossCamlvl4, {&Lc::cgcandidate1, &Lc::cgcandidate2, &Lc::cgcandidate3, &Lc::cgcandidate4},
     &Lc::level4Path, &Lc::level4Pathreturn, &Lc::level4Path, &Lc::level4Pathreturn,
     &Lc::nxtBtnBoss, &Lc::hireBtnlvl4, &Lc::doneInterview, &Lc::congratspanelCandidateCg, &Lc::cgCandidate,
     false, 4.0, 8.4f, {8.0f, 8.2f, 8.6f}},
    {"Day6Start", "Level6ConrolActive", "Lvl6ProperStart", "FormDistributionDoneDev", "FormDistributionDoneBtnDev",
     "Level6ConrolDisActive", "NextBnCandidateLvl6", "ProceedbtnDev", "ProceedPanelbtnDev", "NxtBtnLvl6Active",
     "NextBnCandidatelvl6Boss", {"SecondCandidateDev", "ThirdCandidateDev", "FourthCandidateDev"},
     "HireBtnCandidateDev", &Lc::FadeFunctionCG,
     &Lc::day6start, &Lc::camenterancelvl6, {&Lc::candid1Dev, &Lc::candid2Dev, &Lc::candid3Dev, &Lc::candid4Dev},
     &Lc::lvl6startPanel, {&Lc::candid1zoneDev, &Lc::candid2zoneDev, &Lc::candid3zoneDev, &Lc::candid4zoneDev},
     &Lc::lvl6ObjPanel, &Lc::devsitZone, &Lc::hrsittingDev, &Lc::nxtBtnDev, &Lc::proceedBtnDev,
     &Lc::proceedPanelDev, &Lc::bossCamlvl6,
     {&Lc::devcandidate1, &Lc::devcandidate2, &Lc::devcandidate3, &Lc::devcandidate4},
     &Lc::level6Path, &Lc::level6Pathreturn, &Lc::level4Path, &Lc::level4Pathreturn,
     &Lc::nxtBtnBossDev, &Lc::hireBtnlvl6, &Lc::doneInterviewDev, &Lc::congratspanelCandidateDev,
     &Lc::devCandidate, true, 6.0, 8.59f, {8.4f, 8.0f, 8.2f}},
    {"Day18Start", "Level18ConrolActive", "Lvl18ProperStart", "FormDistributionDoneQA", "FormDistributionDoneBtnQA",
     "Level18ConrolDisActive", "NextBnCandidateLvl18", "ProceedbtnDev18", "ProceedPanelbtnDev18",
     "NxtBtnLvl18Active", "NextBnCandidatelvl18Boss", {"SecondCandidateQA", "ThirdCandidateQA", "FourthCandidateQA"},
     "HireBtnCandidateQA", &Lc::FadeFunctionQA,
     &Lc::day18start, &Lc::camenterancelvl18, {&Lc::candid1QA, &Lc::candid2QA, &Lc::candid3qa, &Lc::candid4qa},
     &Lc::lvl18startPanel, {&Lc::candid1zoneqa, &Lc::candid2zoneqa, &Lc::candid3zoneqa, &Lc::candid4zoneqa},
     &Lc::lvl18ObjPanel, &Lc::qasitZone, &Lc::hrsittingDev18, &Lc::nxtBtnDev18, &Lc::proceedBtnqa,
     &Lc::proceedPanelDev18, &Lc::bossCamlvl18,
     {&Lc::qacandidate1, &Lc::qacandidate2, &Lc::qacandidate3, &Lc::qacandidate4},
     &Lc::level6Path, &Lc::level6Pathreturn, &Lc::level4Path, &Lc::level4Pathreturn,
     &Lc::nxtBtnBossDev18, &Lc::hireBtnlvl18, &Lc::doneInterviewqa, &Lc::congratspanelCandidateQA,
     &Lc::qaCandidate, true, 4.0, 8.59f, {8.4f, 8.2f, 8.0f}},
}};

// The review's sheets after the one the material holds when the desk is reached.
constexpr std::array<float, 3> kReviewSheetY = {8.4f, 8.2f, 8.0f};
constexpr double kTitleLasts = 3.0;
constexpr double kBetweenArrivals = 3.0;
constexpr double kSeatEmptiesIn = 3.0;       // from a candidate getting up to the next setting off
constexpr double kControlsAfterCallIn = 4.0; // from the next setting off to its controls
constexpr double kClosingFadeAfter = 5.0;    // from the hire

void show(Lc& lc, ObjectBinding b, bool on) { lc.activate(lc.*b, on); }
void sheet(Lc& lc, const DepartmentDay& d, float y) { interviews::showSheet(lc, lc.*d.sheet, y); }

// A candidate who gets up from a table or the seat and walks `path`.
void getUpAndWalk(Lc& lc, ObjectBinding who, ObjectBinding path) {
    lc.walkPath(lc.*who, (lc.*path).get());
    lc.animPlay(lc.*who, "Walk");
    lc.animBool(lc.*who, "writing", false);
}

Routine arrivals(Lc& lc, const DepartmentDay& d) {
    co_await nextFrame();
    lc.showCaption(lc.*d.titleCard);
    co_await waitGame(kTitleLasts);
    show(lc, d.titleCard, false);
    lc.activate(lc.bgTxt, false);
    show(lc, d.entranceCamera, true);
    for (ObjectBinding candidate : d.arriving) {
        lc.walkOn(lc.*candidate);
        co_await waitGame(kBetweenArrivals);
    }
    lc.invoke(d.controlsOn);
}

void Opening(Lc& lc, const DepartmentDay& d) { lc.startRoutine(arrivals(lc, d)); }

void ControlsOn(Lc& lc, const DepartmentDay& d) {
    show(lc, d.startPanel, true);
    lc.placePlayerAt(lc.playerPoslvl4);
    show(lc, d.entranceCamera, false);
    lc.walkingControls(true);
}

void ProperStart(Lc& lc, const DepartmentDay& d) {
    show(lc, d.startPanel, false);
    for (ObjectBinding zone : d.formZones) show(lc, zone, true);
}

void FormsHandedOut(Lc& lc, const DepartmentDay& d) {
    show(lc, d.objectivePanel, true);
    show(lc, d.deskZone, true);
    if (!d.formsStopTheWriting) return;
    for (ObjectBinding candidate : d.arriving) lc.animBool(lc.*candidate, "writing", false);
}

void ObjectiveButton(Lc& lc, const DepartmentDay& d) { show(lc, d.objectivePanel, false); }

void AtTheDesk(Lc& lc, const DepartmentDay& d) {
    show(lc, d.deskView, true);
    show(lc, d.reviewButton, true);
    lc.walkingControls(false);
}

// Three touches show the second, third and fourth forms, then the proceed button takes the
// next-form button's place and the counter is ready for the interviews.
void ReviewNext(Lc& lc, const DepartmentDay& d) {
    const int before = lc.indexLvl4;
    lc.indexLvl4 += 1;
    if (before == 0) sheet(lc, d, kReviewSheetY[0]);
    if (lc.indexLvl4 == 2) sheet(lc, d, kReviewSheetY[1]);
    if (lc.indexLvl4 == 3) {
        sheet(lc, d, kReviewSheetY[2]);
        show(lc, d.reviewButton, false);
        show(lc, d.proceedButton, true);
        lc.indexLvl4 = 0;
    }
}

void Proceed(Lc& lc, const DepartmentDay& d) {
    show(lc, d.confirmationPanel, true);
    show(lc, d.proceedButton, false);
}

// The forms leave the tables, the view moves to the boss's office and the first candidate
// is called in.
void Confirm(Lc& lc, const DepartmentDay& d) {
    for (ObjectBinding zone : d.formZones)
        if (lc.bound(lc.*zone))
            if (auto* holder = (lc.*zone)->get<FormActive>()) lc.activate(holder->formToactive, false);
    lc.schedule(d.nextButtonOn, d.nextButtonAfter);
    show(lc, d.deskView, false);
    show(lc, d.bossCamera, true);
    show(lc, d.confirmationPanel, false);
    sheet(lc, d, d.confirmationSheetY);
    getUpAndWalk(lc, d.interviewed[0], d.inPath);
}

void NextButtonOn(Lc& lc, const DepartmentDay& d) { show(lc, d.nextButton, true); }

// Calls candidate `next` (1, 2 or 3, counted from 0) in: its controls go until it is seated.
void callIn(Lc& lc, const DepartmentDay& d, int next) {
    show(lc, d.hireControl, false);
    show(lc, d.nextButton, false);
    lc.invoke(d.candidateChanges[static_cast<std::size_t>(next - 1)]);
    interviews::openBossDoor(lc);
    sheet(lc, d, d.nextSheetY[static_cast<std::size_t>(next - 1)]);
    if (next == kCandidates - 1) show(lc, d.donePanel, false);
}

// Touches after the third change nothing but the counter.
void NextCandidate(Lc& lc, const DepartmentDay& d) {
    const int before = lc.indexLvl4;
    lc.indexLvl4 += 1;
    if (before == 0)
        callIn(lc, d, 1);
    else if (lc.indexLvl4 == 2 || lc.indexLvl4 == 3)
        callIn(lc, d, lc.indexLvl4);
}

// The candidate in the seat leaves, the next one comes in and, seated, gets its controls:
// the hire and the next call for the second and third, only the hire for the fourth.
Routine candidateChange(Lc& lc, const DepartmentDay& d, int next) {
    const bool last = next == kCandidates - 1;
    lc.walkPath(lc.*d.interviewed[static_cast<std::size_t>(next - 1)], (lc.*(last ? d.lastOutPath : d.outPath)).get());
    co_await waitGame(kSeatEmptiesIn);
    getUpAndWalk(lc, d.interviewed[static_cast<std::size_t>(next)], last ? d.lastInPath : d.inPath);
    co_await waitGame(kControlsAfterCallIn);
    if (last) {
        show(lc, d.donePanel, true);
        show(lc, d.hireControl, false);
    } else {
        show(lc, d.hireControl, true);
    }
    show(lc, d.nextButton, false);
}

// The hire takes every interview control with it, so nothing can hire twice or call a
// candidate in behind the congratulations.
void Hire(Lc& lc, const DepartmentDay& d) {
    show(lc, d.congratulations, true);
    show(lc, d.donePanel, false);
    show(lc, d.hireControl, false);
    show(lc, d.nextButton, false);
    lc.schedule(d.closing, kClosingFadeAfter);
}

}  // namespace

}  // namespace td::department_interviews

namespace td {

TD_COMPONENT_PART(LevelControl, departmentInterviews) {
    using L = LevelControl;
    cls.field("day4start", &L::day4start)
        .field("camenterancelvl4", &L::camenterancelvl4)
        .field("candid1", &L::candid1)
        .field("candid2", &L::candid2)
        .field("candid3", &L::candid3)
        .field("candid4", &L::candid4)
        .field("playerPoslvl4", &L::playerPoslvl4)
        .field("lvl4startPanel", &L::lvl4startPanel)
        .field("candid1zone", &L::candid1zone)
        .field("candid2zone", &L::candid2zone)
        .field("candid3zone", &L::candid3zone)
        .field("candid4zone", &L::candid4zone)
        .field("lvl4ObjPanel", &L::lvl4ObjPanel)
        .field("hrsitZone", &L::hrsitZone)
        .field("hrsitting", &L::hrsitting)
        .field("nxtBtncg", &L::nxtBtncg)
        .field("proceedBtn", &L::proceedBtn)
        .field("proceedPanel", &L::proceedPanel)
        .field("cgCandidate", &L::cgCandidate)
        .field("bossCamlvl4", &L::bossCamlvl4)
        .field("cgcandidate1", &L::cgcandidate1)
        .field("cgcandidate2", &L::cgcandidate2)
        .field("cgcandidate3", &L::cgcandidate3)
        .field("cgcandidate4", &L::cgcandidate4)
        .field("level4Path", &L::level4Path)
        .field("level4Pathreturn", &L::level4Pathreturn)
        .field("nxtBtnBoss", &L::nxtBtnBoss)
        .field("hireBtnlvl4", &L::hireBtnlvl4)
        .field("doneInterview", &L::doneInterview)
        .field("congratspanelCandidateCg", &L::congratspanelCandidateCg)
        .field("day6start", &L::day6start)
        .field("camenterancelvl6", &L::camenterancelvl6)
        .field("candid1Dev", &L::candid1Dev)
        .field("candid2Dev", &L::candid2Dev)
        .field("candid3Dev", &L::candid3Dev)
        .field("candid4Dev", &L::candid4Dev)
        .field("lvl6startPanel", &L::lvl6startPanel)
        .field("candid1zoneDev", &L::candid1zoneDev)
        .field("candid2zoneDev", &L::candid2zoneDev)
        .field("candid3zoneDev", &L::candid3zoneDev)
        .field("candid4zoneDev", &L::candid4zoneDev)
        .field("lvl6ObjPanel", &L::lvl6ObjPanel)
        .field("devsitZone", &L::devsitZone)
        .field("hrsittingDev", &L::hrsittingDev)
        .field("nxtBtnDev", &L::nxtBtnDev)
        .field("proceedBtnDev", &L::proceedBtnDev)
        .field("proceedPanelDev", &L::proceedPanelDev)
        .field("devCandidate", &L::devCandidate)
        .field("bossCamlvl6", &L::bossCamlvl6)
        .field("devcandidate1", &L::devcandidate1)
        .field("devcandidate2", &L::devcandidate2)
        .field("devcandidate3", &L::devcandidate3)
        .field("devcandidate4", &L::devcandidate4)
        .field("level6Path", &L::level6Path)
        .field("level6Pathreturn", &L::level6Pathreturn)
        .field("nxtBtnBossDev", &L::nxtBtnBossDev)
        .field("hireBtnlvl6", &L::hireBtnlvl6)
        .field("doneInterviewDev", &L::doneInterviewDev)
        .field("congratspanelCandidateDev", &L::congratspanelCandidateDev)
        .field("day18start", &L::day18start)
        .field("camenterancelvl18", &L::camenterancelvl18)
        .field("candid1QA", &L::candid1QA)
        .field("candid2QA", &L::candid2QA)
        .field("candid3qa", &L::candid3qa)
        .field("candid4qa", &L::candid4qa)
        .field("lvl18startPanel", &L::lvl18startPanel)
        .field("candid1zoneqa", &L::candid1zoneqa)
        .field("candid2zoneqa", &L::candid2zoneqa)
        .field("candid3zoneqa", &L::candid3zoneqa)
        .field("candid4zoneqa", &L::candid4zoneqa)
        .field("lvl18ObjPanel", &L::lvl18ObjPanel)
        .field("qasitZone", &L::qasitZone)
        .field("hrsittingDev18", &L::hrsittingDev18)
        .field("nxtBtnDev18", &L::nxtBtnDev18)
        .field("proceedBtnqa", &L::proceedBtnqa)
        .field("proceedPanelDev18", &L::proceedPanelDev18)
        .field("qaCandidate", &L::qaCandidate)
        .field("bossCamlvl18", &L::bossCamlvl18)
        .field("qacandidate1", &L::qacandidate1)
        .field("qacandidate2", &L::qacandidate2)
        .field("qacandidate3", &L::qacandidate3)
        .field("qacandidate4", &L::qacandidate4)
        .field("nxtBtnBossDev18", &L::nxtBtnBossDev18)
        .field("hireBtnlvl18", &L::hireBtnlvl18)
        .field("doneInterviewqa", &L::doneInterviewqa)
        .field("congratspanelCandidateQA", &L::congratspanelCandidateQA)
        .field("indexLvl4", &L::indexLvl4);

    using namespace department_interviews;
    for (const DepartmentDay& day : kDepartmentDays) {
        const DepartmentDay* d = &day;
        auto step = [&cls, d](const char* name, void (*body)(L&, const DepartmentDay&)) {
            cls.familyStep(name, [d, body](L& lc) { body(lc, *d); });
        };
        step(d->opening, &Opening);
        step(d->controlsOn, &ControlsOn);
        step(d->properStart, &ProperStart);
        step(d->formsHandedOut, &FormsHandedOut);
        step(d->objectiveButton, &ObjectiveButton);
        step(d->atTheDesk, &AtTheDesk);
        step(d->reviewNext, &ReviewNext);
        step(d->proceed, &Proceed);
        step(d->confirm, &Confirm);
        step(d->nextButtonOn, &NextButtonOn);
        step(d->nextCandidate, &NextCandidate);
        step(d->hire, &Hire);
        for (int next = 1; next < kCandidates; ++next)
            cls.familyStep(d->candidateChanges[static_cast<std::size_t>(next - 1)],
                           [d, next](L& lc) { lc.startRoutine(candidateChange(lc, *d, next)); });
    }
}

}  // namespace td
