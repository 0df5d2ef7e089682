// Day 3: HR's first day at her own desk. She walks in through the entrance and sits down,
// the boss talks to her, then the player walks to the HR desk and posts the job ads. The
// post flow (the post button, the posted-ads panel and its completion) is shared with the
// days that post again later.
#include "game/level/Day3.h"

#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::day3 {

namespace {
constexpr double kTitleSeconds = 3.0;        // the day's title card
constexpr double kEntranceSeconds = 6.0;     // HR walking in under the entrance camera
constexpr double kWalkToSeatSeconds = 4.0;   // HR reaches her seat before the seated figure
constexpr double kSeatedBeforeTalk = 2.0;    // then the boss begins

Routine opening(LevelControl& lc) {
    co_await waitGame(0.0);
    lc.showCaption(lc.day3start);
    co_await waitGame(kTitleSeconds);
    lc.activate(lc.day3start, false);
    lc.activate(lc.bgTxt, false);
    lc.walkOn(lc.hrlvl3start);
    lc.animBool(lc.hrlvl3start, "walk", true);
    lc.activate(lc.camenterance, true);
    co_await waitGame(kEntranceSeconds);
    lc.activate(lc.camenterance, false);
    lc.activate(lc.camBoss, true);
    lc.activate(lc.hrStart, true);
    lc.activate(lc.day3start, false);
}

Routine sittingDown(LevelControl& lc) {
    co_await waitGame(kWalkToSeatSeconds);
    lc.activate(lc.hrlvl3start, false);
    lc.activate(lc.lvl3sittHr, true);
    co_await waitGame(kSeatedBeforeTalk);
    lc.activate(lc.convoPanel, true);
    lc.animBool(lc.bossAnimlvl3, "talk", true);
}

void Day3Start(LevelControl& lc) { lc.startRoutine(opening(lc)); }
void HrSitting(LevelControl& lc) { lc.startRoutine(sittingDown(lc)); }

void InstructionPanelBtn(LevelControl& lc) {
    lc.activate(lc.hrStart, false);
    lc.walkPath(lc.hrlvl3start, lc.pathSecond);
    lc.animBool(lc.hrlvl3start, "walk", true);
    lc.call(&HrSitting);
}

void Level3ConrolActive(LevelControl& lc) {
    lc.placePlayerAt(lc.playerPoslvl3);
    lc.activate(lc.camBoss, false);
    lc.activate(lc.lvl3sittHr, false);
    lc.activate(lc.convoPanel, false);
    lc.walkingControls(true);
    lc.activate(lc.basicZonelvl3, true);
}

void Level3ConrolDisActive(LevelControl& lc) { sitAtHrDesk(lc, lc.hrSitView, lc.hrOnchair, lc.postbtnhr); }

// The completion card of the day that posted, by saved level index; null for none.
const Ref<GameObject>* completionCard(const LevelControl& lc, int levelNo) {
    switch (levelNo) {
        case 2: return &lc.day3txt;
        case 12: return &lc.day13completed;
        case 16: return nullptr;
        default: return &lc.day1txt;
    }
}

}  // namespace

void sitAtHrDesk(LevelControl& lc, const Ref<GameObject>& view, const Ref<GameObject>& onChair,
                 const Ref<GameObject>& postButton) {
    lc.activate(view, true);
    lc.activate(lc.walkPlayerControl, false);
    lc.show(shared::bosstrigger, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.activate(onChair, true);
    lc.activate(postButton, true);
}

void AdsPostlvl3(LevelControl& lc) { lc.show(shared::adsPosted, true); }

void Day3Completed(LevelControl& lc) {
    lc.show(shared::adsPosted, false);
    lc.activate(lc.postbtnlvl3, false);
    if (const Ref<GameObject>* card = completionCard(lc, lc.levelNo())) lc.showCaption(*card);
    lc.schedule(&LevelControl::FadeFunction, kCompletionCardSeconds);
}

}  // namespace td::day3

namespace td {

TD_COMPONENT_PART(LevelControl, day3) {
    using L = LevelControl;
    cls.field("day3start", &L::day3start)
        .field("hrlvl3start", &L::hrlvl3start)
        .field("camenterance", &L::camenterance)
        .field("camBoss", &L::camBoss)
        .field("hrStart", &L::hrStart)
        .field("pathSecond", &L::pathSecond)
        .field("lvl3sittHr", &L::lvl3sittHr)
        .field("convoPanel", &L::convoPanel)
        .field("bossAnimlvl3", &L::bossAnimlvl3)
        .field("playerPoslvl3", &L::playerPoslvl3)
        .field("basicZonelvl3", &L::basicZonelvl3)
        .field("hrSitView", &L::hrSitView)
        .field("hrOnchair", &L::hrOnchair)
        .field("postbtnhr", &L::postbtnhr)
        .field("postbtnlvl3", &L::postbtnlvl3)
        .field("day3txt", &L::day3txt)
        .field("day13completed", &L::day13completed);
    cls.step("Day3Start", &day3::Day3Start)
        .step("InstructionPanelBtn", &day3::InstructionPanelBtn)
        .step("HrSitting", &day3::HrSitting)
        .step("Level3ConrolActive", &day3::Level3ConrolActive)
        .step("Level3ConrolDisActive", &day3::Level3ConrolDisActive)
        .step("AdsPostlvl3", &day3::AdsPostlvl3)
        .step("Day3Completed", &day3::Day3Completed);
}

TD_DAY_NEEDS(day3, DayNeeds{
    .day = 3,
    .bindings = {"bosssitting", "lvl3Laptop", "day3start", "hrlvl3start", "camenterance", "camBoss", "hrStart", "pathSecond",
                 "lvl3sittHr", "convoPanel", "bossAnimlvl3", "playerPoslvl3", "basicZonelvl3", "hrSitView", "hrOnchair",
                 "postbtnhr", "postbtnlvl3", "adsPosted", "day3txt"},
    .startHidden = {"bosssitting", "lvl3Laptop", "day3start", "camenterance", "camBoss", "hrStart", "lvl3sittHr",
                    "convoPanel", "basicZonelvl3", "hrSitView", "hrOnchair", "postbtnhr", "adsPosted", "day3txt"},
    .zoneTags = {"hrseat"},
    .buttonSteps = {"InstructionPanelBtn", "AdsPostlvl3", "Day3Completed"},
    .endFlags = {"level3convo"},
    .extra = [](const DayCheckContext& cx) { requireWalkersDisabled(cx, {"hrlvl3start"}); },
});

}  // namespace td
