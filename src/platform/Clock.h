#pragma once
#include <cmath>
#include <cstdint>

namespace td {

// Sums of frame durations carry rounding (180 frames of 1/60 s add up to a hair under 3 s),
// so anything due within this much of a clock counts as due.
inline constexpr double kDueTolerance = 1e-6;

// Due moments of steps and waits are kept in whole microseconds. The same delays reached
// through different frames sum to values that differ in their last bits; on this grid they
// are equal, so two items due at one moment run in the order they were scheduled, whatever
// the frame rate.
inline constexpr double kDueTicksPerSecond = 1e6;
inline std::int64_t dueTicks(double seconds) { return std::llround(seconds * kDueTicksPerSecond); }
inline double dueSeconds(std::int64_t ticks) { return static_cast<double>(ticks) / kDueTicksPerSecond; }

// The two clocks of the main loop. Real time advances by each frame's duration; game time by
// that duration times the time scale (0 paused, 1 play, 3 fast-forward).
struct Clock {
    std::int64_t frame = 0;
    double realTime = 0.0;
    double gameTime = 0.0;
    double timeScale = 1.0;
    double realDelta = 0.0;  // duration of the current frame, real seconds
    double gameDelta = 0.0;  // realDelta * timeScale at the start of the frame

    void advance(double seconds) {
        ++frame;
        realDelta = seconds;
        gameDelta = seconds * timeScale;
        realTime += realDelta;
        gameTime += gameDelta;
    }
};

}  // namespace td
