/*
 * Decides which solid colliders block a walker and moves a circle over the ground along them.
 * Footprints become flat oriented boxes, standsInTheWay filters them by height and ownership, and
 * pushOut resolves one overlap at a time. slideCircle ties these together, asking again for nearby
 * colliders after each push.
 */
#include "game/world/GroundObstacles.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace td {

GroundBox groundBox(const Collider::Footprint& f) { return {f.center, f.axisX, f.axisZ, f.half}; }

namespace {

// Climbs the parent chain, so colliders on the walker's children count as its own; a null walker
// matches nothing.
bool partOf(const GameObject& obj, const GameObject* walker) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (o == walker) return true;
    return false;
}

}  // namespace

bool standsInTheWay(const Collider& c, WalkBand band, const GameObject* walker) {
    if (c.isTrigger || !c.running() || partOf(c.object(), walker)) return false;
    const Collider::Footprint f = c.footprint();
    // Both bounds are strict: with feet at 0, a step whose top is exactly 0.3 or a beam that
    // starts exactly at 1.8 does not block.
    return f.maxY > band.feetY + WalkBand::kStepHeight && f.minY < band.feetY + WalkBand::kBodyHeight;
}

std::vector<GroundBox> obstaclesFor(const Physics& physics, WalkBand band, const GameObject* walker) {
    std::vector<GroundBox> out;
    for (const Collider* c : physics.colliders())
        if (standsInTheWay(*c, band, walker)) out.push_back(groundBox(c->footprint()));
    return out;
}

float distanceTo(const GroundBox& box, Vec2 p) {
    const Vec2 d = p - box.center;
    const float x = std::max(std::abs(glm::dot(d, box.axisX)) - box.half.x, 0.0f);
    const float z = std::max(std::abs(glm::dot(d, box.axisZ)) - box.half.y, 0.0f);
    return std::sqrt(x * x + z * z);
}

bool pushOut(const GroundBox& box, float radius, Vec2& center) {
    const Vec2 d = center - box.center;
    const float lx = glm::dot(d, box.axisX);
    const float lz = glm::dot(d, box.axisZ);
    const float cx = std::clamp(lx, -box.half.x, box.half.x);
    const float cz = std::clamp(lz, -box.half.y, box.half.y);
    const Vec2 away = box.axisX * (lx - cx) + box.axisZ * (lz - cz);
    const float dist = glm::length(away);
    if (dist >= radius) return false;
    if (dist > 1e-6f) {
        // Pushes away from the closest point of the box: with half sizes of 1, radius 0.5 and a
        // centre at (1.2, 0), dist is 0.2 and the push of 0.3 ends at 1.5.
        center += away / dist * (radius - dist);
        return true;
    }
    // The centre is inside the box: out through the nearest side.
    const float outX = box.half.x - std::abs(lx);
    const float outZ = box.half.y - std::abs(lz);
    if (outX < outZ)
        center += box.axisX * ((lx < 0.0f ? -1.0f : 1.0f) * (outX + radius));
    else
        center += box.axisZ * ((lz < 0.0f ? -1.0f : 1.0f) * (outZ + radius));
    return true;
}

Vec2 slideCircle(const Physics& physics, WalkBand band, const GameObject* walker, Vec2 from, Vec2 step, float radius) {
    constexpr int kSettleRounds = 3;  // corners push twice; a third round settles them
    const float maxSub = std::max(radius * 0.5f, 1e-3f);
    // At least one sub-step keeps the division below valid and lets even a zero step push the
    // circle out of an overlap. A step of 1 with radius 0.5 makes 4 sub-steps of 0.25.
    const int subSteps = std::max(1, static_cast<int>(std::ceil(glm::length(step) / maxSub)));
    Vec2 p = from;
    for (int s = 0; s < subSteps; ++s) {
        p += step / static_cast<float>(subSteps);
        for (int round = 0; round < kSettleRounds; ++round) {
            // The colliders in order, as a walk over all of them would meet them: only those
            // near the circle can push it, and after each push the ones near its new place
            // that come later are asked.
            bool moved = false;
            const std::vector<Collider*>* near = &physics.collidersNear(p, radius);
            for (std::size_t i = 0; i < near->size();) {
                const Collider* c = (*near)[i++];
                if (!standsInTheWay(*c, band, walker) || !pushOut(groundBox(c->footprint()), radius, p)) continue;
                moved = true;
                // The push changed p, so the old list no longer fits; passing c carries on after
                // that collider, and the index restarts for the new list.
                near = &physics.collidersNear(p, radius, c);
                i = 0;
            }
            if (!moved) break;
        }
    }
    return p;
}

}  // namespace td
