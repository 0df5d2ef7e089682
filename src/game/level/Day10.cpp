// Day 10: the boss's speech to the staff in the conference room. When the speech reaches
// Freya she stands up, and the others applaud her.
#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

constexpr double kTitleSeconds = 2.0;
constexpr double kControlAfterTitle = 2.0;
constexpr double kApplauseAfterStanding = 2.0;
constexpr double kClosingFadeAfter = 3.0;

void Level10ConrolActive(LevelControl& lc) {
    lc.activate(lc.startPanellvl10, true);
    lc.activate(lc.camAnimlvl10, false);
    lc.activate(lc.camActual10, true);  // the walking controls are not used on this day
}

Routine opening(LevelControl& lc) {
    co_await waitGame(0.0);
    lc.showCaption(lc.day10start);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.day10start);
    lc.schedule(&Level10ConrolActive, kControlAfterTitle);
}

void Day10Start(LevelControl& lc) { lc.startRoutine(opening(lc)); }

void Level10Start(LevelControl& lc) {
    lc.activate(lc.startPanellvl10, false);
    lc.activate(lc.bossSpeak, true);
}

void AfterfewsecondStand(LevelControl& lc) {
    lc.animBool(lc.jacklvl10, "clapping", true);
    lc.animBool(lc.lillylvl10, "clapping", true);
    lc.animBool(lc.harrylvl10, "clapping", true);
}

void ClappingStart(LevelControl& lc) {
    lc.animBool(lc.freyalvl10, "stand", true);
    lc.schedule(&AfterfewsecondStand, kApplauseAfterStanding);
}

void ConvoEndLvl10(LevelControl& lc) {
    lc.activate(lc.bossSpeak, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kClosingFadeAfter);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, day10) {
    using L = LevelControl;
    cls.field("day10start", &L::day10start)
        .field("startPanellvl10", &L::startPanellvl10)
        .field("camAnimlvl10", &L::camAnimlvl10)
        .field("camActual10", &L::camActual10)
        .field("bossSpeak", &L::bossSpeak)
        .field("freyalvl10", &L::freyalvl10)
        .field("jacklvl10", &L::jacklvl10)
        .field("lillylvl10", &L::lillylvl10)
        .field("harrylvl10", &L::harrylvl10);
    cls.step("Day10Start", &Day10Start)
        .step("Level10ConrolActive", &Level10ConrolActive)
        .step("Level10Start", &Level10Start)
        .step("ClappingStart", &ClappingStart)
        .step("AfterfewsecondStand", &AfterfewsecondStand)
        .step("ConvoEndLvl10", &ConvoEndLvl10);
}

// The applause comes when the speech queues its sixth follow-up line: a shorter speech has none.
static void requireApplause(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    if (!lc.bossSpeak) return;
    const auto* box = lc.bossSpeak->get<TextTyperGeneric>();
    if (!box) {
        cx.report(lc.object(), "LevelControl.bossSpeak", "has no TextTyperGeneric");
        return;
    }
    if (!box->secondtxt || box->totalIndex < TextTyperGeneric::kClappingFollowUp)
        cx.report(*lc.bossSpeak, "TextTyperGeneric.totalIndex",
                  "the speech needs at least " + std::to_string(TextTyperGeneric::kClappingFollowUp) +
                      " follow-up lines, or nobody stands up and nobody applauds");
}

TD_DAY_NEEDS(day10, DayNeeds{
    .day = 10,
    .bindings = {"day10start", "startPanellvl10", "camAnimlvl10", "camActual10", "bossSpeak", "freyalvl10", "jacklvl10",
                 "lillylvl10", "harrylvl10"},
    .startHidden = {"day10start", "startPanellvl10", "camActual10", "bossSpeak"},
    .zoneTags = {},
    .buttonSteps = {"Level10Start"},
    .endFlags = {"level10convo"},
    .extra = requireApplause,
});

}  // namespace td
