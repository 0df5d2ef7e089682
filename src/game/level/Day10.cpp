// Day 10: the boss's speech to the staff in the conference room, a row of the speech days'
// script (Speeches.cpp). What is day 10's own: when the speech reaches Freya she stands up,
// and the others applaud her.
#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"

namespace td {

namespace {

constexpr double kApplauseAfterStanding = 2.0;

void AfterfewsecondStand(LevelControl& lc) {
    lc.animBool(lc.jacklvl10, "clapping", true);
    lc.animBool(lc.lillylvl10, "clapping", true);
    lc.animBool(lc.harrylvl10, "clapping", true);
}

void ClappingStart(LevelControl& lc) {
    lc.animBool(lc.freyalvl10, "stand", true);
    lc.schedule(&AfterfewsecondStand, kApplauseAfterStanding);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, day10) {
    using L = LevelControl;
    cls.field("freyalvl10", &L::freyalvl10)
        .field("jacklvl10", &L::jacklvl10)
        .field("lillylvl10", &L::lillylvl10)
        .field("harrylvl10", &L::harrylvl10);
    cls.step("ClappingStart", &ClappingStart).step("AfterfewsecondStand", &AfterfewsecondStand);
}

// The applause comes when the speech queues its sixth follow-up line: a shorter speech has none.
static void requireApplause(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    const Ref<GameObject>& speech = lc[shared::bossSpeak];
    if (!speech) return;
    const auto* box = speech->get<TextTyperGeneric>();
    if (!box) {
        cx.report(lc.object(), std::string("LevelControl.") + shared::bossSpeak.name(), "has no TextTyperGeneric");
        return;
    }
    if (!box->secondtxt || box->totalIndex < TextTyperGeneric::kClappingFollowUp)
        cx.report(*speech, "TextTyperGeneric.totalIndex",
                  "the speech needs at least " + std::to_string(TextTyperGeneric::kClappingFollowUp) +
                      " follow-up lines, or nobody stands up and nobody applauds");
}

// The speech itself (its title, panel, cameras, box and end) is day 10's row of the speech
// days (Speeches.cpp).
TD_DAY_NEEDS(day10, DayNeeds{
    .day = 10,
    .bindings = {"freyalvl10", "jacklvl10", "lillylvl10", "harrylvl10"},
    .startHidden = {},
    .zoneTags = {},
    .buttonSteps = {},
    .endFlags = {},
    .extra = requireApplause,
});

}  // namespace td
