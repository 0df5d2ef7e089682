// Day 10: the boss's speech to the staff in the conference room, a row of the speech days'
// script (Speeches.cpp). What is day 10's own: when the speech reaches Freya she stands up,
// and the others applaud her.
#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/SharedBindings.h"
#include "game/level/TeamDays.h"

namespace td::team_days {

namespace {

using Lc = LevelControl;

const ApplauseDay kDay10 = {
    .day = 10,
    .standsUp = "ClappingStart",
    .applause = "AfterfewsecondStand",
    .standing = "freyalvl10",
    .applauding = {"jacklvl10", "lillylvl10", "harrylvl10"},
};

void Applause(Lc& lc, const ApplauseDay& d) {
    for (const Binding& who : d.applauding) lc.animBool(lc[who], "clapping", true);
}

void StandsUp(Lc& lc, const ApplauseDay& d) {
    lc.animBool(lc[d.standing], "stand", true);
    lc.schedule(d.applause, kApplauseAfterStanding);
}

}  // namespace

// The applause comes when the speech queues its sixth follow-up line: a shorter speech has none.
void checkApplauseDay(const DayCheckContext& cx, const ApplauseDay& /*d*/) {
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

}  // namespace td::team_days

namespace td {

TD_COMPONENT_PART(LevelControl, day10) {
    using namespace team_days;
    DayScript<ApplauseDay>(cls, kDay10)
        .step(kDay10.standsUp, &StandsUp)
        .step(kDay10.applause, &Applause)
        .check(&checkApplauseDay);
}

}  // namespace td
