// Days 8 and 9 begin alike: the day's title, a start panel, the guide arrow to the boss, and
// the boss's conversation when the player reaches him. One set of steps over a row per day; what follows
// the conversation is each day's own (Day8.cpp, Day9.cpp).
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

using Lc = LevelControl;

struct BossWalkDay {
    const char* opening;     // the day's opening routine
    DayBinding title;
    double controlAfterTitle;
    const char* control;     // hands the player control, called by the opening
    const char* properStart; // the start panel's button
    const char* atTheBoss;   // zone at the boss
    DayBinding startPanel, openingCamera, arrow, bossView, figureBeforeBoss, box;
};

const BossWalkDay kBossWalkDays[] = {
    {"Day8Start", &Lc::day8start, 6.0, "Level8ConrolActive", "Level8ProperStrt", "bossSittingViewLvl8", &Lc::startPanellvl8, &Lc::camAnim, &Lc::arrowlvl8,
     &Lc::bossViewlvl8, &Lc::devBossfrontlvl8, &Lc::convoPanellvl8},
    {"Day9Start", &Lc::day9start, 0.0, "Level9ConrolActive", "Level9ProperStrt", "bossSittingViewLvl9", &Lc::startPanellvl9, &Lc::camAnimlvl9,
     &Lc::arrowlvl9, &Lc::bossViewlvl9, &Lc::devBossfrontlvl9, &Lc::convoPanellvl9},
};

constexpr double kTitleSeconds = 2.0;

Routine opening(Lc& lc, const BossWalkDay& day) {
    co_await waitGame(0.0);
    lc.showCaption(lc.*day.title);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.*day.title);
    if (day.controlAfterTitle > 0.0) co_await waitGame(day.controlAfterTitle);
    lc.invoke(day.control);
}

void control(Lc& lc, const BossWalkDay& day) {
    lc.activate(lc.*day.startPanel, true);
    lc.activate(lc.*day.openingCamera, false);
    lc.activate(lc.*day.arrow, true);
    lc.placePlayerAt(lc[shared::playerPoslvl4]);
    lc.walkingControls(true);
}

// The player may already walk while the panel is shown; its button only hides it.
void properStart(Lc& lc, const BossWalkDay& day) { lc.activate(lc.*day.startPanel, false); }

void atTheBoss(Lc& lc, const BossWalkDay& day) {
    lc.recenterJoystick();
    lc.activate(lc.*day.arrow, false);
    lc.walkingControls(false);
    lc.activate(lc.*day.bossView, true);
    lc.activate(lc.*day.figureBeforeBoss, true);
    lc.activate(lc.*day.box, true);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, walkToTheBoss) {
    for (const BossWalkDay& day : kBossWalkDays) {
        const BossWalkDay* d = &day;
        cls.familyStep(day.opening, [d](Lc& lc) { lc.startRoutine(opening(lc, *d)); })
            .familyStep(day.control, [d](Lc& lc) { control(lc, *d); })
            .familyStep(day.properStart, [d](Lc& lc) { properStart(lc, *d); })
            .familyStep(day.atTheBoss, [d](Lc& lc) { atTheBoss(lc, *d); });
    }
}

}  // namespace td
