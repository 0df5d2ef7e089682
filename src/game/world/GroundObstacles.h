#pragma once
// What stands in the way of someone walking: the solid (non-trigger) colliders whose height
// overlaps a person's, seen from above as oriented rectangles. The player's walking control
// slides a circle along them and the navigation grid is built from them.
#include <vector>

#include "platform/Math.h"
#include "platform/Physics.h"

namespace td {

class GameObject;

struct GroundBox {
    Vec2 center{0.0f};
    Vec2 axisX{1.0f, 0.0f};  // unit
    Vec2 axisZ{0.0f, 1.0f};  // unit
    Vec2 half{0.0f};
    bool operator==(const GroundBox&) const = default;
};

struct WalkBand {
    static constexpr float kStepHeight = 0.3f;  // floors and rugs below this are walked over
    static constexpr float kBodyHeight = 1.8f;  // beams above this are walked under
    float feetY = 0.0f;
};

GroundBox groundBox(const Collider::Footprint& f);
// Solid, running, inside the walking band, and not part of the walker itself.
bool standsInTheWay(const Collider& c, WalkBand band, const GameObject* walker);
std::vector<GroundBox> obstaclesFor(const Physics& physics, WalkBand band, const GameObject* walker);

// Distance from a point to a box on the ground (0 inside).
float distanceTo(const GroundBox& box, Vec2 p);
// Moves a circle out of a box along the shortest way; false when they did not overlap.
bool pushOut(const GroundBox& box, float radius, Vec2& center);
// Moves a circle by `step`, sliding along whatever stands in the way: sub-steps no longer
// than half the radius (nothing thin is tunnelled through), each followed by push-outs.
Vec2 slideCircle(const Physics& physics, WalkBand band, const GameObject* walker, Vec2 from, Vec2 step, float radius);

}  // namespace td
