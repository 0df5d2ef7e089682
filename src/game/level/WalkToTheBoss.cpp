// Days 8 and 9 begin alike: the day's title, a start panel, the guide arrow to the boss, and
// the boss's conversation when the player reaches him. The steps are written once over the
// `walk` of the day's row (TeamDays.h); what follows the conversation is each day's own
// (Day8.cpp, Day9.cpp).
#include "game/level/TeamDays.h"

namespace td::team_days::walk {

Routine opening(LevelControl& lc, const BossWalk& w) {
    co_await waitGame(0.0);
    lc.showCaption(lc[w.title]);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc[w.title]);
    if (w.controlAfterTitle > 0.0) co_await waitGame(w.controlAfterTitle);
    lc.invoke(w.control);
}

void control(LevelControl& lc, const BossWalk& w) {
    lc.show(w.startPanel, true);
    lc.show(w.openingCamera, false);
    lc.show(w.arrow, true);
    lc.placePlayerAt(lc[w.playerStart]);
    lc.walkingControls(true);
}

// The player may already walk while the panel is shown; its button only hides it.
void properStart(LevelControl& lc, const BossWalk& w) { lc.show(w.startPanel, false); }

// A start panel the player walked away from unclosed goes with the conversation: it would
// stay under the day's later notices.
void atTheBoss(LevelControl& lc, const BossWalk& w) {
    lc.show(w.startPanel, false);
    lc.recenterJoystick();
    lc.show(w.arrow, false);
    lc.walkingControls(false);
    lc.show(w.bossView, true);
    lc.showStandIn(lc[w.figureBeforeBoss]);
    lc.show(w.box, true);
}

}  // namespace td::team_days::walk
