// Day 10: the boss's speech to the staff in the conference room, a row of the speech days'
// script (Speeches.cpp). What is day 10's own: when the speech reaches Freya she stands up,
// and the others applaud her.
#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/TeamDays.h"

namespace td {

// The speech's own bindings, which the speech days' table reads as members of the director,
// and what the speech asks of day 10's scene: its start panel's button and its box's end.
TD_DAY_NEEDS(day10Speech, DayNeeds{
    .day = 10,
    .bindings = {"day10start", "startPanellvl10", "camAnimlvl10", "camActual10", "bossSpeak"},
    .startHidden = {"day10start", "startPanellvl10", "camActual10", "bossSpeak"},
    .zoneTags = {},
    .buttonSteps = {"Level10Start"},
    .endFlags = {"level10convo"},
    .extra = {},
});

TD_COMPONENT_PART(LevelControl, day10Speech) {
    using L = LevelControl;
    cls.field("day10start", &L::day10start)
        .field("startPanellvl10", &L::startPanellvl10)
        .field("camAnimlvl10", &L::camAnimlvl10)
        .field("camActual10", &L::camActual10)
        .field("bossSpeak", &L::bossSpeak);
}

}  // namespace td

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
    const Ref<GameObject>& speech = lc.bossSpeak;
    if (!speech) return;
    const auto* box = speech->get<TextTyperGeneric>();
    if (!box) {
        cx.report(lc.object(), "LevelControl.bossSpeak", "has no TextTyperGeneric");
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
