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
TD_SHARED_BINDING(bosssitting14);
TD_SHARED_BINDING(camCandidate14);
TD_SHARED_BINDING(congratspanelCandidate);
// The start markers several days place the player at: by the entrance, and after a talk with
// the boss.
TD_SHARED_BINDING(playerPoslvl4);
TD_SHARED_BINDING(playerPoslvl5);  // day 2's hire, taken down by the complete panel
// Day 1's zone at the boss's seat, which day 3's walk to the HR desk takes down, and the
// posted-ads panel that days 1, 3, 13 and 17 show when their ads go out.
TD_SHARED_BINDING(bosstrigger);
TD_SHARED_BINDING(adsPosted);

}  // namespace td::shared
