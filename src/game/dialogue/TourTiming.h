#pragma once
// The timing of day 1's tour that its closing lines have to fit, and how many lines and stops
// the scene has to give it (checked by Day1Checks.cpp). The tour schedules by it
// (Day1.cpp), the closing-line box waits by it (TextTyper1) and `twentydays --check` measures
// every language's closing lines against it, so a line grown too long, or a stop made
// shorter, is reported as a data fault instead of showing as a line cut off mid-sentence.
#include <cstddef>

#include "game/dialogue/Typewriter.h"

namespace td::tour {

inline constexpr int kStops = 5;
inline constexpr int kOpeningLines = 5;                  // the designer and the boss in turn, the designer first
inline constexpr int kClosingLines = kStops + 1;         // a line at each stop, and one after the last
inline constexpr double kClosingLineAfterArrival = 4.0;  // the boss's turn at a stop
inline constexpr double kLeaveAfterArrival = 8.0;        // the guides walk on, the box hides
inline constexpr double kCongratsAfterEnd = 3.0;         // the panel that hides the last line
inline constexpr double kClosingLineDelay = 0.3;         // from restarting the box to its line

// The most UTF-16 code units the box types to the end within `seconds`. The small margin
// keeps 3.7 s / 0.05 s from coming out as 73.999... in floating point.
constexpr std::size_t unitsTypedWithin(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds / Typewriter::kPace + 1e-9);
}

// A department's line starts at kClosingLineAfterArrival + kClosingLineDelay after the
// arrival and must be typed before the guides leave.
inline constexpr double kSecondsForALineAtAStop = kLeaveAfterArrival - kClosingLineAfterArrival - kClosingLineDelay;
// The line after the last stop starts kClosingLineDelay after the tour ends and must be typed
// before the congratulation panel takes its box away.
inline constexpr double kSecondsForTheLastLine = kCongratsAfterEnd - kClosingLineDelay;

}  // namespace td::tour
