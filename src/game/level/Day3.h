#pragma once
// Day 3's post flow at the HR desk, which days 13 and 17 post with again: the player sits
// down at a desk (its view and the seated HR figure shown, the walking controls and the
// boss-seat zone hidden, the post button shown), posts the ads into the posted-ads panel,
// and the panel's button closes the day: it picks the card by the saved level index (day 3:
// `day3txt`, day 13: `day13completed`, day 17: no card, any other day: `day1txt`), then
// fades to the level-complete panel.
#include "game/level/DayBinding.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class LevelControl;

namespace day3 {

// A posting day's seat at an HR desk, a part of the day's row: the zone beside it, the step
// that zone calls, what sitting down shows, and the posted-ads panel the post button opens.
struct HrDesk {
    const char* zone = nullptr;
    const char* sitDown = nullptr;
    Binding view, onChair, postButton;
    Binding postedAds;
};

// The post flow's steps that the buttons of several days call; day 3 registers them.
inline constexpr const char* kPostAds = "AdsPostlvl3";        // the post button of days 3 and 13
inline constexpr const char* kPostingDone = "Day3Completed";  // the posted-ads panel's button
// Seconds from the posting's end to the closing fade.
inline constexpr double kCompletionCardSeconds = 3.0;

// The player arrives at an HR desk.
void sitAtHrDesk(LevelControl& lc, const Ref<GameObject>& view, const Ref<GameObject>& onChair,
                 const Ref<GameObject>& postButton);
void sitAtHrDesk(LevelControl& lc, const HrDesk& desk);
// The step of a row's desk zone (`Row::desk`): `.zone(d.desk.zone, d.desk.sitDown, &atDesk<Row>)`.
template <class Row>
void atDesk(LevelControl& lc, const Row& row) {
    sitAtHrDesk(lc, row.desk);
}

}  // namespace day3

}  // namespace td
