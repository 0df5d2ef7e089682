// Day 9 after the boss's conversation: the player walks to the HR desk, sends the month's
// data with a button, and the boss names the employee of the month.
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"

namespace td {

namespace {

constexpr double kClosingFadeAfter = 1.0;

void ConvoEndLvl9(LevelControl& lc) {
    lc.placePlayerAt(lc[shared::playerPoslvl4]);
    lc.walkingControls(true);
    lc.activate(lc.arrowTohr, true);
    lc.activate(lc.bossViewlvl9, false);
    lc.activate(lc.devBossfrontlvl9, false);
    lc.activate(lc.convoPanellvl9, false);
}

void Level9HRControl(LevelControl& lc) {
    lc.activate(lc.hrSitViewlvl9, true);
    lc.activate(lc.hrOnchairlvl9, true);
    lc.walkingControls(false);
    lc.activate(lc.postbtnhrlvl9, true);
}

void Level9DataSend(LevelControl& lc) { lc.activate(lc.datasendNoti, true); }

void AfterDataSend(LevelControl& lc) {
    lc.activate(lc.postbtnhrlvl9, false);
    lc.activate(lc.datasendNoti, false);
    lc.activate(lc.bossViewlvl9, true);
    lc.activate(lc.hrSitViewlvl9, false);
    lc.activate(lc.employMnth, true);
}

void Level9Complete(LevelControl& lc) {
    lc.activate(lc.employMnth, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kClosingFadeAfter);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, day9) {
    using L = LevelControl;
    cls.field("day9start", &L::day9start)
        .field("startPanellvl9", &L::startPanellvl9)
        .field("camAnimlvl9", &L::camAnimlvl9)
        .field("arrowlvl9", &L::arrowlvl9)
        .field("bossViewlvl9", &L::bossViewlvl9)
        .field("devBossfrontlvl9", &L::devBossfrontlvl9)
        .field("convoPanellvl9", &L::convoPanellvl9)
        .field("arrowTohr", &L::arrowTohr)
        .field("hrSitViewlvl9", &L::hrSitViewlvl9)
        .field("hrOnchairlvl9", &L::hrOnchairlvl9)
        .field("postbtnhrlvl9", &L::postbtnhrlvl9)
        .field("datasendNoti", &L::datasendNoti)
        .field("employMnth", &L::employMnth);
    cls.step("ConvoEndLvl9", &ConvoEndLvl9)
        .step("Level9HRControl", &Level9HRControl)
        .step("Level9DataSend", &Level9DataSend)
        .step("AfterDataSend", &AfterDataSend)
        .step("Level9Complete", &Level9Complete);
}

TD_DAY_NEEDS(day9, DayNeeds{
    .day = 9,
    .bindings = {"day9start", "startPanellvl9", "camAnimlvl9", "arrowlvl9", "playerPoslvl4", "bossViewlvl9",
                 "devBossfrontlvl9", "convoPanellvl9", "arrowTohr", "hrSitViewlvl9", "hrOnchairlvl9", "postbtnhrlvl9",
                 "datasendNoti", "employMnth"},
    .startHidden = {"day9start", "startPanellvl9", "arrowlvl9", "bossViewlvl9", "devBossfrontlvl9", "convoPanellvl9",
                    "arrowTohr", "hrSitViewlvl9", "hrOnchairlvl9", "postbtnhrlvl9", "datasendNoti", "employMnth"},
    .zoneTags = {"bosslvl9", "hrlvl9"},
    .buttonSteps = {"Level9ProperStrt", "Level9DataSend", "AfterDataSend", "Level9Complete"},
    .endFlags = {"level9convo"},
    .extra = {},
});

}  // namespace td
