#pragma once
// The row bindings that more than one family of days (or the director's own code) uses: the
// boss's office and its door, and the boss's interview days' views that the day table sets up.
#include "game/level/DayBinding.h"

namespace td::shared {

TD_SHARED_BINDING(doorLvl4);    // the boss's office door
TD_SHARED_BINDING(returnPath);  // the way out of the boss's office
TD_SHARED_BINDING(level4Path);  // into the boss's office from the design side, and out
TD_SHARED_BINDING(level4Pathreturn);
TD_SHARED_BINDING(level6Path);  // the same from the development side
TD_SHARED_BINDING(level6Pathreturn);
TD_SHARED_BINDING(bosssitting);  // the boss at his desk (days 2 and 3)
TD_SHARED_BINDING(camCandidate);
TD_SHARED_BINDING(congratspanelCandidate);  // day 2's hire, taken down by the complete panel
// The start markers several days place the player at: by the entrance, and after a talk with
// the boss.
TD_SHARED_BINDING(playerPoslvl4);
TD_SHARED_BINDING(playerPoslvl5);
TD_SHARED_BINDING(playerPoslvl12);  // where days 12 and 13 hand over control
// Day 3's post flow at the HR desk, which days 13 and 17 post with again (day 1 posts at the
// boss's desk into the same posted-ads panel).
TD_SHARED_BINDING(hrSitView);       // the HR desk's view (days 3, 17; day 20's unreached seat)
TD_SHARED_BINDING(postbtnhr);       // its post button (days 3 and 13)
TD_SHARED_BINDING(adsPosted);       // the posted-ads panel
TD_SHARED_BINDING(day13completed);  // day 13's closing card, which the post flow's end shows
// The boss's speech of day 10, whose applause is day 10's own.
TD_SHARED_BINDING(bossSpeak);
// Day 1's zone at the boss's seat, which day 3's walk to the HR desk takes down.
TD_SHARED_BINDING(bosstrigger);

}  // namespace td::shared
