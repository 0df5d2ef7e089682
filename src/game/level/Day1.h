#pragma once
// Day 1: the greeting, the department tour with the designer and the boss, the walk to the
// boss's seat and the posted job ads. A day of its own, so its table is one row; the script
// (Day1.cpp) runs by the timings below and TourTiming.h, and the data checks (Day1Checks.cpp)
// ask of the scene what the same constants need.
#include <array>

#include "game/level/DayBinding.h"
#include "game/level/DayChecks.h"

namespace td {

class LevelControl;

namespace day1 {

inline constexpr double kSkipButtonAfter = 2.0;   // from the day's setup
inline constexpr double kEndAfterLastStop = 4.0;  // from the arrival at the last stop
inline constexpr double kBackViewAfter = 3.0;     // from sitting down at the boss's seat
inline constexpr double kCaptionLasts = 3.0;      // the day's closing caption

struct Day1 {
    DayNumber day;
    // The opening conversation: its box and its camera move to whoever of the two speaks.
    Binding openingTalk, conversationBox, conversationCamera;
    Binding designerBoxAt, bossBoxAt, designerCameraAt, bossCameraAt;
    // The tour: the guides, the view that follows them, the closing-line boxes, the skip.
    Binding bossGuide, designerGuide, walkingView, stopBox, closingLineBox, skipButton, congratulations;
    Binding introduction;  // what the tour shows, taken down when the player walks
    // The walk to the boss's seat, and the job ads posted from there.
    Binding seatZone;
    std::array<Binding, 3> doors;
    Binding seatedView, backView, bossOnChair, postButton, postedAds;
};

// The day's row: its dialogue boxes and the tour's walkers read the conversation's places
// and the guides from it.
extern const Day1 kDay;

// The steps that other controllers reach by their function: the opening box ends the
// conversation, and a reward ends the day's introduction as the skip button does.
void ConvoEnd(LevelControl& lc);
void SkipLevel1(LevelControl& lc);

// What the day needs of the scene beyond its bindings: its lines, its stops' cameras and
// paths, and guides whose walkers stop where the tour expects them.
void checkDay1(const DayCheckContext& cx, const Day1& d);

}  // namespace day1

}  // namespace td
