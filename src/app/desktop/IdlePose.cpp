#include "app/desktop/IdlePose.h"

#include <algorithm>
#include <cmath>

#include "platform/IdleMotion.h"

namespace td {

namespace {

constexpr float kCycle = 14.0f;      // seconds of one round of work and a turn
constexpr float kTurnStart = 9.0f;   // into the round, when the chair starts to turn
constexpr float kTurnLength = 4.0f;  // turned away, easing in and out

float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

IdlePose idlePoseAt(const IdleMotion& idle, double time, float phase) {
    // Each person's round is a little longer or shorter, so neighbours drift apart.
    const float length = kCycle * (0.85f + 0.3f * std::fmod(phase * 0.37f, 1.0f));
    const float at =
        static_cast<float>(std::fmod(time + static_cast<double>(phase) * 3.1, static_cast<double>(length)));
    const float into = at - kTurnStart * length / kCycle;
    const float away =
        idle.turn != 0.0f ? smooth(into / 0.8f) * (1.0f - smooth((into - kTurnLength + 0.8f) / 0.8f)) : 0.0f;
    IdlePose pose;
    pose.turnDegrees = idle.turn * away;
    pose.typing = idle.typing ? 1.0f - away : 0.0f;
    return pose;
}

}  // namespace td
