#include "app/desktop/Gait.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = 180.0f / kPi;
constexpr float kTeleport = 2.0f;    // metres in one frame: placed, not walked
constexpr float kSpeedRate = 10.0f;  // per second: the speed estimate settles in a tenth of one
constexpr float kReach = 0.995f;     // of the straight leg: a knee never locks or overstretches

float wrap(float phase) { return phase - std::floor(phase); }

}  // namespace

float stepLengthAt(float speed) { return std::clamp(0.25f + 0.15f * speed, 0.25f, 0.78f); }

void Gait::advance(Vec3 position, Vec3 forward, float dt) {
    if (!placed) {
        lastPosition = position;
        placed = true;
        return;
    }
    Vec3 moved = position - lastPosition;
    moved.y = 0.0f;
    lastPosition = position;
    const float distance = glm::length(moved);
    if (distance > kTeleport) return;
    const float k = dt > 0.0f ? 1.0f - std::exp(-kSpeedRate * dt) : 0.0f;
    if (dt > 0.0f) {
        speed += (distance / dt - speed) * k;
        stepLength += (stepLengthAt(speed) - stepLength) * k;
    }
    if (distance < 1e-6f) return;
    // The way the body goes, in its own terms: ahead, to its left (+X) or back.
    const Vec3 ahead = glm::length(Vec3{forward.x, 0.0f, forward.z}) > 1e-6f
                           ? glm::normalize(Vec3{forward.x, 0.0f, forward.z})
                           : Vec3{0, 0, 1};
    const Vec3 left{ahead.z, 0.0f, -ahead.x};
    float aside = std::atan2(glm::dot(moved, left), glm::dot(moved, ahead)) * kDeg;
    float direction = 1.0f;
    if (std::abs(aside) > 90.0f) {  // backwards: the same legs, the cycle run the other way
        direction = -1.0f;
        aside -= std::copysign(180.0f, aside);
    }
    heading += (std::clamp(aside, -kMostHeading, kMostHeading) - heading) * k;
    phase = wrap(phase + direction * distance / (2.0f * stepLength));
}

Vec3 footAt(float phase, float step, float lift) {
    const float p = wrap(phase);
    if (p < 0.5f) return {0.0f, LegMeasures::kAnkle, step * (0.5f - 2.0f * p)};
    const float u = (p - 0.5f) * 2.0f;
    const float eased = u * u * (3.0f - 2.0f * u);
    return {0.0f, LegMeasures::kAnkle + lift * std::sin(kPi * u), step * (eased - 0.5f)};
}

float hipDropAt(float phase, float step) {
    const float reach = kReach * (LegMeasures::kThigh + LegMeasures::kShin);
    const float half = 0.5f * step;
    const float lowest = LegMeasures::kAnkle + std::sqrt(std::max(0.0f, reach * reach - half * half));
    const float drop = std::max(0.0f, LegMeasures::kHipHeight - lowest) + 0.01f;
    // Deepest with both feet down (phase 0 and 0.5), none at mid-stance.
    return drop * (0.5f + 0.5f * std::cos(4.0f * kPi * wrap(phase)));
}

LegAngles reachLeg(Vec2 a) {
    constexpr float l1 = LegMeasures::kThigh, l2 = LegMeasures::kShin;
    const float d = std::clamp(glm::length(a), std::abs(l1 - l2) + 0.05f, kReach * (l1 + l2));
    const float towards = std::atan2(-a.x, -a.y);
    const float thighAhead = std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2.0f * l1 * d), -1.0f, 1.0f));
    const float inner = std::acos(std::clamp((l1 * l1 + l2 * l2 - d * d) / (2.0f * l1 * l2), -1.0f, 1.0f));
    return {(towards - thighAhead) * kDeg, (kPi - inner) * kDeg};
}

Vec2 ankleOfLeg(LegAngles angles) {
    const float hip = angles.hip / kDeg, shin = (angles.hip + angles.knee) / kDeg;
    return {-LegMeasures::kThigh * std::sin(hip) - LegMeasures::kShin * std::sin(shin),
            -LegMeasures::kThigh * std::cos(hip) - LegMeasures::kShin * std::cos(shin)};
}

}  // namespace td
