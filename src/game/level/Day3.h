#pragma once
// Day 3's steps that later days reuse unchanged: sitting down at the HR desk with a post
// button, the post-ads button, and the completion step that closes the posted-ads panel and
// picks the day's card by the saved level index (day 3: `day3txt`, day 13: `day13completed`,
// day 17: no card, any other day: `day1txt`), then fades to the level-complete panel.
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class LevelControl;

namespace day3 {
// The player arrives at an HR desk: its view and the seated HR figure shown, the walking
// controls and the boss-seat zone hidden, the post button shown.
void sitAtHrDesk(LevelControl& lc, const Ref<GameObject>& view, const Ref<GameObject>& onChair,
                 const Ref<GameObject>& postButton);
// The button steps, registered by day 3 and bound by the scene data of every day that posts.
void AdsPostlvl3(LevelControl& lc);
void Day3Completed(LevelControl& lc);
// Seconds from Day3Completed to the closing fade.
inline constexpr double kCompletionCardSeconds = 3.0;
}  // namespace day3

}  // namespace td
