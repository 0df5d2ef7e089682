#pragma once
// The one place that fixes the world's coordinate convention, for the engine, the game and
// the renderer alike:
//   - right-handed coordinates, +Y is up;
//   - every object looks along its local +Z ("forward"); its local +X is `up x forward`;
//   - rotations are unit quaternions; scene files write them as Euler degrees (x, y, z),
//     applied as roll about Z, then pitch about X, then yaw about Y (q = qY * qX * qZ), so a
//     yaw of +90 degrees turns forward from +Z to +X.
// Cameras follow the same rule: a camera looks along its own +Z.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace td {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat quatFromEulerDegrees(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3{1, 0, 0});
    const Quat qy = glm::angleAxis(r.y, Vec3{0, 1, 0});
    const Quat qz = glm::angleAxis(r.z, Vec3{0, 0, 1});
    return qy * qx * qz;
}

// The rotation that turns local +Z toward `direction`, keeping local +Y as close to `up` as
// it can. A zero direction gives the identity; a direction parallel to `up` uses +Z as a
// stand-in up vector (whatever the maths gives, without NaNs).
inline Quat lookRotation(Vec3 direction, Vec3 up = kWorldUp) {
    const float len = glm::length(direction);
    if (!(len > 0.0f)) return Quat{1, 0, 0, 0};
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3{0, 0, 1}, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3{1, 0, 0}, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: local X, Y, Z in world space
    return glm::normalize(glm::quat_cast(m));
}

// Spherical interpolation with the fraction clamped to [0, 1], along the shorter arc.
inline Quat slerpClamped(Quat from, Quat to, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace td
