// Day 3: HR's first day at her own desk. She walks in through the entrance and sits down,
// the boss talks to her, then the player walks to the HR desk and posts the job ads. The
// post flow (the post button, the posted-ads panel and its completion) is shared with the
// days that post again later (Day3.h).
#include "game/level/Day3.h"

#include "game/level/DayChecks.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::day3 {

namespace {

using Lc = LevelControl;

constexpr double kTitleSeconds = 3.0;       // the day's title card
constexpr double kEntranceSeconds = 6.0;    // HR walking in under the entrance camera
constexpr double kWalkToSeatSeconds = 4.0;  // HR reaches her seat before the seated figure
constexpr double kSeatedBeforeTalk = 2.0;   // then the boss begins

struct Day3 {
    DayNumber day;
    // Steps.
    const char* opening;          // waiting routine, from the day's setup
    const char* instructionDone;  // the instruction panel's button
    const char* hrSitsDown;       // waiting routine
    DialogueEnd talk;             // the boss's box's end, and its delay
    double talkEndDelay;
    // Bindings: the opening, HR walking in and the talk.
    Binding title, hrWalking, entranceCam, bossCam, instructionPanel, pathToSeat, hrSeated, convoPanel, boss;
    // The walk to the desk.
    Binding startMarker, deskZone;
    HrDesk desk;
    Binding postButtonTakenDown;  // by the completion (the scene binds the desk's post button)
    Binding card;                 // the completion's card on day 3
};

const Day3 kDay3 = {
    .day = 3,
    .opening = "Day3Start",
    .instructionDone = "InstructionPanelBtn",
    .hrSitsDown = "HrSitting",
    .talk = {"level3convo", "Level3Chat", "Level3ConrolActive"},
    .talkEndDelay = 1.5,
    .title = hidden("day3start"),
    .hrWalking = "hrlvl3start",
    .entranceCam = hidden("camenterance"),
    .bossCam = hidden("camBoss"),
    .instructionPanel = hidden("hrStart"),
    .pathToSeat = "pathSecond",
    .hrSeated = hidden("lvl3sittHr"),
    .convoPanel = hidden("convoPanel"),
    .boss = "bossAnimlvl3",
    .startMarker = "playerPoslvl3",
    .deskZone = hidden("basicZonelvl3"),
    .desk = {.zone = "hrseat",
             .sitDown = "Level3ConrolDisActive",
             .view = hidden(shared::hrSitView),
             .onChair = hidden("hrOnchair"),
             .postButton = hidden(shared::postbtnhr),
             .postedAds = hidden(shared::adsPosted)},
    .postButtonTakenDown = "postbtnlvl3",
    .card = hidden("day3txt"),
};

Routine opening(Lc& lc, const Day3& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc[d.title]);
    co_await waitGame(kTitleSeconds);
    lc.show(d.title, false);
    lc.activate(lc.bgTxt, false);
    lc.walkOn(lc[d.hrWalking]);
    lc.animBool(lc[d.hrWalking], "walk", true);
    lc.show(d.entranceCam, true);
    co_await waitGame(kEntranceSeconds);
    lc.show(d.entranceCam, false);
    lc.show(d.bossCam, true);
    lc.show(d.instructionPanel, true);
    lc.show(d.title, false);
}

Routine sittingDown(Lc& lc, const Day3& d) {
    co_await waitGame(kWalkToSeatSeconds);
    lc.show(d.hrWalking, false);
    lc.show(d.hrSeated, true);
    co_await waitGame(kSeatedBeforeTalk);
    lc.show(d.convoPanel, true);
    lc.animBool(lc[d.boss], "talk", true);
}

void InstructionPanelBtn(Lc& lc, const Day3& d) {
    lc.show(d.instructionPanel, false);
    lc.walkPath(lc[d.hrWalking], lc[d.pathToSeat]);
    lc.animBool(lc[d.hrWalking], "walk", true);
    lc.invoke(d.hrSitsDown);
}

void Level3ConrolActive(Lc& lc, const Day3& d) {
    lc.placePlayerAt(lc[d.startMarker]);
    lc.show(d.bossCam, false);
    lc.show(d.hrSeated, false);
    lc.show(d.convoPanel, false);
    lc.walkingControls(true);
    lc.show(d.deskZone, true);
}

void AdsPostlvl3(Lc& lc, const Day3& d) { lc.show(d.desk.postedAds, true); }

// The completion card of the day that posted, by saved level index; null for none.
const Ref<GameObject>* completionCard(const Lc& lc, const Day3& d, int levelNo) {
    switch (levelNo) {
        case 2:
            return &lc[d.card];
        case 12:
            return &lc[shared::day13completed];
        case 16:
            return nullptr;
        default:
            return &lc.day1txt;
    }
}

void Day3Completed(Lc& lc, const Day3& d) {
    lc.show(d.desk.postedAds, false);
    lc.show(d.postButtonTakenDown, false);
    if (const Ref<GameObject>* card = completionCard(lc, d, lc.levelNo())) lc.showCaption(*card);
    lc.schedule(&LevelControl::FadeFunction, kCompletionCardSeconds);
}

// HR walks in and to her seat by the script: her walker must wait for it.
void checkHrWalker(const DayCheckContext& cx, const Day3& d) { requireWalkersDisabled(cx, {d.hrWalking}); }

}  // namespace

void sitAtHrDesk(Lc& lc, const Ref<GameObject>& view, const Ref<GameObject>& onChair,
                 const Ref<GameObject>& postButton) {
    lc.activate(view, true);
    lc.activate(lc.walkPlayerControl, false);
    lc.show(shared::bosstrigger, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.showStandIn(onChair);
    lc.activate(postButton, true);
}

void sitAtHrDesk(Lc& lc, const HrDesk& desk) { sitAtHrDesk(lc, lc[desk.view], lc[desk.onChair], lc[desk.postButton]); }

}  // namespace td::day3

namespace td {

TD_COMPONENT_PART(LevelControl, day3) {
    using namespace day3;
    DayScript<Day3>(cls, kDay3)
        .routine(kDay3.opening, &opening)
        .button(kDay3.instructionDone, &InstructionPanelBtn)
        .routine(kDay3.hrSitsDown, &sittingDown)
        .dialogueEnd(kDay3.talk, kDay3.talkEndDelay, &Level3ConrolActive)
        .zone(kDay3.desk.zone, kDay3.desk.sitDown, &atDesk<Day3>)
        .button(kPostAds, &AdsPostlvl3)
        .button(kPostingDone, &Day3Completed)
        .check(&checkHrWalker);
}

}  // namespace td
