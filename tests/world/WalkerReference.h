#pragma once
// An independent model of a waypoint walker for the tests, in plain formulas: the character
// on the floor as (x, z, yaw), turning by a fraction of the remaining yaw and stepping along
// (sin yaw, cos yaw). It is what the walkers must agree with, frame by frame.
#include <cmath>
#include <vector>

namespace td::test {

constexpr float kPi = 3.14159265f;

inline float wrapAngle(float a) {
    while (a > kPi) a -= 2.0f * kPi;
    while (a <= -kPi) a += 2.0f * kPi;
    return a;
}

struct RefPoint {
    float x, z, yawDeg;
};

struct RefWalker {
    float x = 0, z = 0, yaw = 0;  // yaw in radians, 0 = looking along +Z
    int pointer = 0;
    bool enabled = true;
    float lastDistance = 0;

    float distanceTo(const RefPoint& p) const { return std::hypot(p.x - x, p.z - z); }

    // Turn toward `p` and step forward; a target right underfoot reads as yaw 0.
    void turnAndStep(const RefPoint& p, float dt, float rotationSpeed, float moveSpeed) {
        const float dx = p.x - x, dz = p.z - z;
        const float wanted = (dx == 0.0f && dz == 0.0f) ? 0.0f : std::atan2(dx, dz);
        float t = dt * rotationSpeed;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        yaw = wrapAngle(yaw + t * wrapAngle(wanted - yaw));
        x += std::sin(yaw) * dt * moveSpeed;
        z += std::cos(yaw) * dt * moveSpeed;
    }
    void placeOn(const RefPoint& p) {
        x = p.x;
        z = p.z;
        yaw = p.yawDeg * kPi / 180.0f;
    }
};

}  // namespace td::test
