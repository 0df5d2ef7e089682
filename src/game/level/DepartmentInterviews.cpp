// The department interview days' script, written once over their rows
// (DepartmentInterviews.h).
#include "game/level/DepartmentInterviews.h"

#include <algorithm>

#include "game/level/DayScript.h"
#include "game/level/InterviewHelpers.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "game/state/Hires.h"
#include "game/world/FormActive.h"
#include "platform/Engine.h"

namespace td::department_interviews {

namespace {

using Lc = LevelControl;

// One row per interview day. The step names tie the script together: the scene's buttons, `invoke`
// and `schedule` reach a step by the name written here, so a renamed step has to be renamed in the
// scene data too. Registered steps keep a pointer to their row and the routines hold a reference
// to it across their waits, so the rows must live as long as the program, as this constant table
// does. A binding written with `hidden` must be inactive when the scene loads; the plain ones
// carry no such rule.
const DepartmentDay kDepartmentDays[] = {
    {.day = 4,
     .opening = "Day4Start",
     .controlsOn = "Level4ConrolActive",
     .properStart = "Lvl4ProperStart",
     .formsHandedOut = "FormDistributionDone",
     .objectiveButton = "FormDistributionDoneBtn",
     .deskTag = "hrseatlvl4",
     .atTheDesk = "Level4ConrolDisActive",
     .reviewNext = "NextBnCandidateLvl4",
     .proceed = "Proceedbtn",
     .confirm = "ProceedPanelbtn",
     .nextButtonOn = "NxtBtnBossActive",
     .nextCandidate = "NextBnCandidatelvl4Boss",
     .candidateChanges = {"SecondCandidate", "ThirdCandidate", "FourthCandidate"},
     .hire = "HireBtnCandidateCG",
     .closing = &Lc::FadeFunctionCG,
     .titleCard = hidden("day4start"),
     .entranceCamera = hidden("camenterancelvl4"),
     .arriving = {"candid1", "candid2", "candid3", "candid4"},
     .startPanel = hidden("lvl4startPanel"),
     .formZones = {hidden("candid1zone"), hidden("candid2zone"), hidden("candid3zone"), hidden("candid4zone")},
     .objectivePanel = hidden("lvl4ObjPanel"),
     .deskZone = hidden("hrsitZone"),
     .deskView = hidden("hrsitting"),
     .reviewButton = hidden("nxtBtncg"),
     .proceedButton = hidden("proceedBtn"),
     .confirmationPanel = hidden("proceedPanel"),
     .bossCamera = hidden("bossCamlvl4"),
     .interviewed = {"cgcandidate1", "cgcandidate2", "cgcandidate3", "cgcandidate4"},
     .inPath = shared::level4Path,
     .outPath = shared::level4Pathreturn,
     .lastInPath = shared::level4Path,
     .lastOutPath = shared::level4Pathreturn,
     .nextButton = hidden("nxtBtnBoss"),
     .hireControl = hidden("hireBtnlvl4"),
     .donePanel = hidden("doneInterview"),
     .congratulations = hidden("congratspanelCandidateCg"),
     .sheet = "cgCandidate",
     .sheets = {"formSheet4", "interviewSheet4"},
     .nextButtonAfter = 4.0,
     .confirmationSheetY = 8.4f,
     .nextSheetY = {8.0f, 8.2f, 8.6f}},
    {.day = 6,
     .opening = "Day6Start",
     .controlsOn = "Level6ConrolActive",
     .properStart = "Lvl6ProperStart",
     .formsHandedOut = "FormDistributionDoneDev",
     .objectiveButton = "FormDistributionDoneBtnDev",
     .deskTag = "hrseatlvl6",
     .atTheDesk = "Level6ConrolDisActive",
     .reviewNext = "NextBnCandidateLvl6",
     .proceed = "ProceedbtnDev",
     .confirm = "ProceedPanelbtnDev",
     .nextButtonOn = "NxtBtnLvl6Active",
     .nextCandidate = "NextBnCandidatelvl6Boss",
     .candidateChanges = {"SecondCandidateDev", "ThirdCandidateDev", "FourthCandidateDev"},
     .hire = "HireBtnCandidateDev",
     .closing = &Lc::FadeFunctionCG,
     .titleCard = hidden("day6start"),
     .entranceCamera = hidden("camenterancelvl6"),
     .arriving = {"candid1Dev", "candid2Dev", "candid3Dev", "candid4Dev"},
     .startPanel = hidden("lvl6startPanel"),
     .formZones = {hidden("candid1zoneDev"), hidden("candid2zoneDev"), hidden("candid3zoneDev"),
                   hidden("candid4zoneDev")},
     .objectivePanel = hidden("lvl6ObjPanel"),
     .deskZone = hidden("devsitZone"),
     .deskView = hidden("hrsittingDev"),
     .reviewButton = hidden("nxtBtnDev"),
     .proceedButton = hidden("proceedBtnDev"),
     .confirmationPanel = hidden("proceedPanelDev"),
     .bossCamera = hidden("bossCamlvl6"),
     .interviewed = {"devcandidate1", "devcandidate2", "devcandidate3", "devcandidate4"},
     .inPath = shared::level6Path,
     .outPath = shared::level6Pathreturn,
     .lastInPath = shared::level4Path,
     .lastOutPath = shared::level4Pathreturn,
     .nextButton = hidden("nxtBtnBossDev"),
     .hireControl = hidden("hireBtnlvl6"),
     .donePanel = hidden("doneInterviewDev"),
     .congratulations = hidden("congratspanelCandidateDev"),
     .sheet = "devCandidate",
     .sheets = {"formSheet6", "interviewSheet6"},
     .formsStopTheWriting = true,
     .nextButtonAfter = 6.0,
     .confirmationSheetY = 8.59f,
     .nextSheetY = {8.4f, 8.0f, 8.2f}},
    {.day = 18,
     .opening = "Day18Start",
     .controlsOn = "Level18ConrolActive",
     .properStart = "Lvl18ProperStart",
     .formsHandedOut = "FormDistributionDoneQA",
     .objectiveButton = "FormDistributionDoneBtnQA",
     .deskTag = "hrseatlvl18",
     .atTheDesk = "Level18ConrolDisActive",
     .reviewNext = "NextBnCandidateLvl18",
     .proceed = "ProceedbtnDev18",
     .confirm = "ProceedPanelbtnDev18",
     .nextButtonOn = "NxtBtnLvl18Active",
     .nextCandidate = "NextBnCandidatelvl18Boss",
     .candidateChanges = {"SecondCandidateQA", "ThirdCandidateQA", "FourthCandidateQA"},
     .hire = "HireBtnCandidateQA",
     .closing = &Lc::FadeFunctionQA,
     .titleCard = hidden("day18start"),
     .entranceCamera = hidden("camenterancelvl18"),
     .arriving = {"candid1QA", "candid2QA", "candid3qa", "candid4qa"},
     .startPanel = hidden("lvl18startPanel"),
     .formZones = {hidden("candid1zoneqa"), hidden("candid2zoneqa"), hidden("candid3zoneqa"), hidden("candid4zoneqa")},
     .objectivePanel = hidden("lvl18ObjPanel"),
     .deskZone = hidden("qasitZone"),
     .deskView = hidden("hrsittingDev18"),
     .reviewButton = hidden("nxtBtnDev18"),
     .proceedButton = hidden("proceedBtnqa"),
     .confirmationPanel = hidden("proceedPanelDev18"),
     .bossCamera = hidden("bossCamlvl18"),
     .interviewed = {"qacandidate1", "qacandidate2", "qacandidate3", "qacandidate4"},
     .inPath = shared::level6Path,
     .outPath = shared::level6Pathreturn,
     .lastInPath = shared::level4Path,
     .lastOutPath = shared::level4Pathreturn,
     .nextButton = hidden("nxtBtnBossDev18"),
     .hireControl = hidden("hireBtnlvl18"),
     .donePanel = hidden("doneInterviewqa"),
     .congratulations = hidden("congratspanelCandidateQA"),
     .sheet = "qaCandidate",
     .sheets = {"formSheet18", "interviewSheet18"},
     .formsStopTheWriting = true,
     .nextButtonAfter = 4.0,
     .confirmationSheetY = 8.59f,
     .nextSheetY = {8.4f, 8.2f, 8.0f}},
};

// The review, the confirmation and the interviews all pass through here with the same material,
// the day's `sheet`, and differ only in the `y` they hand over. A new form position is therefore a
// number in a row or in `kReviewSheetY`, not new code.
void sheet(Lc& lc, const DepartmentDay& d, float y) { interviews::showSheet(lc, lc[d.sheet], y); }

// A candidate who gets up from a table or the seat and walks `path`.
void getUpAndWalk(Lc& lc, const Binding& who, const Binding& path) {
    // Used for candidates on their way in. `candidateChange` sends the one who leaves with
    // `walkPath` alone, without these two animator calls.
    lc.walkPath(lc[who], lc[path].get());
    lc.animPlay(lc[who], "Walk");
    // Clears the flag on the `interviewed` characters. The `arriving` ones are separate bindings,
    // and `FormsHandedOut` clears theirs on the days that ask for it.
    lc.animBool(lc[who], "writing", false);
}

// The day's opening: title card, entrance view, four arrivals, then control to the player. Each
// wait gives the frame back to the game, so the lines between two waits happen together and their
// spacing comes from the constants alone.
Routine arrivals(Lc& lc, const DepartmentDay& d) {
    co_await nextFrame();
    lc.showCaption(lc[d.titleCard]);
    co_await waitGame(kTitleLasts);
    lc.show(d.titleCard, false);
    lc.activate(lc.bgTxt, false);
    lc.show(d.entranceCamera, true);
    // The wait follows each candidate, the last included. The player therefore gets control one
    // `kBetweenArrivals` after the fourth starts walking, not at the same moment.
    for (const Binding& candidate : d.arriving) {
        lc.walkOn(lc[candidate]);
        co_await waitGame(kBetweenArrivals);
    }
    // Goes through the registered name instead of calling `ControlsOn`, so the row decides which
    // step follows.
    lc.invoke(d.controlsOn);
}

void ControlsOn(Lc& lc, const DepartmentDay& d) {
    lc.show(d.startPanel, true);
    // The start marker is day 4's and serves all three days, which is why it is taken from the
    // shared bindings and has no place in the row.
    lc.placePlayerAt(lc[shared::playerPoslvl4]);
    lc.show(d.entranceCamera, false);
    lc.walkingControls(true);
}

void ProperStart(Lc& lc, const DepartmentDay& d) {
    lc.show(d.startPanel, false);
    // The form zones start hidden and appear only now, so no form can be handed out through them
    // while the start panel is still waiting for its button.
    for (const Binding& zone : d.formZones) lc.show(zone, true);
}

void FormsHandedOut(Lc& lc, const DepartmentDay& d) {
    lc.show(d.objectivePanel, true);
    // The desk zone starts hidden as well. Showing it only after the fourth form keeps the player
    // from starting the review by walking over the desk too early.
    lc.show(d.deskZone, true);
    // Days 6 and 18 set this flag. Everything after this return is for those days only, so a line
    // meant for every day belongs above it.
    if (!d.formsStopTheWriting) return;
    for (const Binding& candidate : d.arriving) lc.animBool(lc[candidate], "writing", false);
}

void ObjectiveButton(Lc& lc, const DepartmentDay& d) { lc.show(d.objectivePanel, false); }

// A player who walked to the desk without closing the objective panel would find it over the
// forms: the desk puts it away.
void AtTheDesk(Lc& lc, const DepartmentDay& d) {
    lc.show(d.objectivePanel, false);
    lc.show(d.deskView, true);
    lc.show(d.reviewButton, true);
    // Nothing later in this script turns walking on again: from the desk to the closing fade the
    // player acts through buttons only.
    lc.walkingControls(false);
}

// Three touches show the second, third and fourth forms, then the proceed button takes the
// next-form button's place and the counter is ready for the interviews.
void ReviewNext(Lc& lc, const DepartmentDay& d) {
    // The counter's value before the touch marks the first one. Traced from 0: the first touch
    // makes it 1 and shows `kReviewSheetY[0]`, the second makes it 2 and shows `[1]`, the third
    // makes it 3, shows `[2]` and ends the review.
    const int before = lc.indexLvl4;
    lc.indexLvl4 += 1;
    if (before == 0) sheet(lc, d, kReviewSheetY[0]);
    if (lc.indexLvl4 == 2) sheet(lc, d, kReviewSheetY[1]);
    if (lc.indexLvl4 == 3) {
        sheet(lc, d, kReviewSheetY[2]);
        lc.show(d.reviewButton, false);
        lc.show(d.proceedButton, true);
        // `NextCandidate` shares this counter and reads 0 as "the first candidate is in the seat".
        // Left at 3, its first touch would make 4 and call nobody in.
        lc.indexLvl4 = 0;
    }
}

void Proceed(Lc& lc, const DepartmentDay& d) {
    lc.show(d.confirmationPanel, true);
    // The button goes as its panel opens, so it cannot be touched again behind the panel.
    lc.show(d.proceedButton, false);
}

// The forms leave the tables, the view moves to the boss's office and the first candidate
// is called in.
void Confirm(Lc& lc, const DepartmentDay& d) {
    // The binding is tested before it is followed, so an unbound zone is passed over, and so is a
    // zone object that carries no `FormActive`.
    for (const Binding& zone : d.formZones)
        if (lc.bound(lc[zone]))
            if (auto* holder = lc[zone]->get<FormActive>()) lc.activate(holder->formToactive, false);
    // The first candidate needs time to reach the seat before the next can be called: 4 seconds on
    // days 4 and 18, 6 on day 6. The delay counts from this touch, so a longer walk in needs a
    // larger `nextButtonAfter`.
    lc.schedule(d.nextButtonOn, d.nextButtonAfter);
    lc.show(d.deskView, false);
    lc.show(d.bossCamera, true);
    lc.show(d.confirmationPanel, false);
    sheet(lc, d, d.confirmationSheetY);
    getUpAndWalk(lc, d.interviewed[0], d.inPath);
}

void NextButtonOn(Lc& lc, const DepartmentDay& d) { lc.show(d.nextButton, true); }

// Calls candidate `next` (1, 2 or 3, counted from 0) in: its controls go until it is seated.
void callIn(Lc& lc, const DepartmentDay& d, int next) {
    lc.show(d.hireControl, false);
    lc.show(d.nextButton, false);
    // The arrays hold three entries for candidates 1 to 3, hence the `next - 1`: calling candidate
    // 1 invokes `candidateChanges[0]`, on day 4 "SecondCandidate", and uses `nextSheetY[0]`. A
    // `next` of 0 would index outside both.
    lc.invoke(d.candidateChanges[static_cast<std::size_t>(next - 1)]);
    interviews::openBossDoor(lc);
    sheet(lc, d, d.nextSheetY[static_cast<std::size_t>(next - 1)]);
    if (next == kCandidates - 1) lc.show(d.donePanel, false);
}

// Touches after the third change nothing but the counter.
void NextCandidate(Lc& lc, const DepartmentDay& d) {
    // From 0, touches give 1, 2 and 3, and each value is also the index of the candidate called
    // in. A fourth touch gives 4 and matches no branch, which is why `Hire` has to limit the
    // counter.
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
    // `next` is the one coming in and `next - 1` the one leaving. The last change has its own pair
    // of paths: on day 6 the second and third candidates enter by `level6Path`, but the third
    // leaves by `level4Pathreturn` and the fourth enters by `level4Path`.
    const bool last = next == kCandidates - 1;
    lc.walkPath(lc[d.interviewed[static_cast<std::size_t>(next - 1)]], lc[last ? d.lastOutPath : d.outPath].get());
    // Keeps the two walkers apart: the next candidate sets off only after the one in the seat has
    // had this long to leave.
    co_await waitGame(kSeatEmptiesIn);
    getUpAndWalk(lc, d.interviewed[static_cast<std::size_t>(next)], last ? d.lastInPath : d.inPath);
    co_await waitGame(kControlsAfterCallIn);
    if (last) {
        lc.show(d.donePanel, true);
        lc.show(d.hireControl, false);
    } else {
        lc.show(d.hireControl, true);
    }
    lc.show(d.nextButton, false);
}

// A registered step body is a plain function of the director and the row, with no room for a
// candidate number. The number is therefore a template argument, giving one function for each of
// the three changes.
template <int Next>
Routine candidateComesIn(Lc& lc, const DepartmentDay& d) {
    return candidateChange(lc, d, Next);
}

// The candidate in the seat is hired (the counter says who was called in last; touches past
// the fourth call nobody new). The hire takes every interview control with it, so nothing
// can hire twice or call a candidate in behind the congratulations.
void Hire(Lc& lc, const DepartmentDay& d) {
    // Candidates are recorded counted from 0. After two calls the counter is 2 and the third
    // candidate is hired; after five touches it is 5 and the limit brings it back to 3, the
    // fourth.
    hires::recordHire(lc.engine().store(), d.day, std::min(lc.indexLvl4, kCandidates - 1));
    lc.show(d.congratulations, true);
    lc.show(d.donePanel, false);
    lc.show(d.hireControl, false);
    lc.show(d.nextButton, false);
    lc.schedule(d.closing, kClosingFadeAfter);
}

}  // namespace

}  // namespace td::department_interviews

namespace td {

TD_COMPONENT_PART(LevelControl, departmentInterviews) {
    // The counter is a plain number and not a scene object, so no row binding covers it and it is
    // registered by hand, once for all the days.
    cls.field("indexLvl4", &LevelControl::indexLvl4);
    using namespace department_interviews;
    // The kind of registration decides what the scene check demands. A `button` step must be
    // called by some button of the scene and a `zone` step needs a trigger with its tag, while
    // `step` and `routine` ask for nothing, since code reaches them by `invoke` or `schedule`. A
    // step moved from a button to code must change its kind here, or the check will still look for
    // the button.
    for (const DepartmentDay& d : kDepartmentDays)
        DayScript<DepartmentDay>(cls, d)
            .routine(d.opening, &arrivals)
            .step(d.controlsOn, &ControlsOn)
            .button(d.properStart, &ProperStart)
            .formsHandedOut(d.formsHandedOut, &FormsHandedOut)
            .button(d.objectiveButton, &ObjectiveButton)
            .zone(d.deskTag, d.atTheDesk, &AtTheDesk)
            .button(d.reviewNext, &ReviewNext)
            .button(d.proceed, &Proceed)
            .button(d.confirm, &Confirm)
            .step(d.nextButtonOn, &NextButtonOn)
            .button(d.nextCandidate, &NextCandidate)
            .routine(d.candidateChanges[0], &candidateComesIn<1>)
            .routine(d.candidateChanges[1], &candidateComesIn<2>)
            .routine(d.candidateChanges[2], &candidateComesIn<3>)
            .button(d.hire, &Hire)
            .check(&checkDepartmentDay);
}

}  // namespace td
