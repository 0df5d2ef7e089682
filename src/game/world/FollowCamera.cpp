#include "game/world/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(FollowCamera) {
    cls.field("player", &FollowCamera::player)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("smoothing", &FollowCamera::smoothing)
        .field("wallMargin", &FollowCamera::wallMargin);
}

namespace {
constexpr unsigned kEveryLayer = ~0u;
constexpr float kJump = 3.0f;      // more than a walk covers in a frame: the character was put there
constexpr float kNearest = 0.05f;  // a character pressed to a wall: the camera at its chest, never behind the wall
}  // namespace

Vec3 FollowCamera::restingPlace(Vec3 feet, Vec3 facing) const {
    Vec2 back{-facing.x, -facing.z};
    const float len = glm::length(back);
    back = len > 1e-4f ? back / len : Vec2{0.0f, -1.0f};  // facing straight up or down: behind along -Z
    return feet + Vec3{back.x * distance, height, back.y * distance};
}

void FollowCamera::onEnable() {
    if (player) snap(player->transform());
}

void FollowCamera::snap(const Transform& body) {
    eased_ = restingPlace(body.position(), body.forward());
    lastFeet_ = body.position();
    place(clearOfWalls(pivot(body.position()), eased_), pivot(body.position()));
}

void FollowCamera::lateUpdate() {
    if (!bound(player)) return;
    const Transform& body = player->transform();
    if (glm::length(body.position() - lastFeet_) > kJump) return snap(body);
    lastFeet_ = body.position();
    const float dt = static_cast<float>(engine().unscaledDeltaTime());
    // Exponential easing: the same path at any frame rate.
    const float k = dt > 0.0f ? 1.0f - std::exp(-smoothing * dt) : 0.0f;
    eased_ += (restingPlace(body.position(), body.forward()) - eased_) * k;
    const Vec3 lookAt = pivot(body.position());
    place(clearOfWalls(lookAt, eased_), lookAt);
}

// Walls are solid colliders; a camera behind one would show the wall, not the character.
Vec3 FollowCamera::clearOfWalls(Vec3 from, Vec3 to) const {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    if (length < 1e-4f) return to;
    Ray ray;
    ray.origin = from;
    ray.direction = way / length;
    RaycastHit hit;
    if (!engine().physics().raycast(ray, length, kEveryLayer, hit)) return to;
    const float reach = std::max(hit.distance - wallMargin, kNearest);
    return from + ray.direction * reach;
}

void FollowCamera::place(Vec3 at, Vec3 lookAt) {
    Transform& t = object().transform();
    // Following is per-frame movement, not code putting the camera somewhere: not traced.
    t.movePosition(at);
    t.moveRotation(lookRotation(lookAt - at));
}

}  // namespace td
