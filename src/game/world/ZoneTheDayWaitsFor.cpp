/*
 * Goes through the physics colliders and keeps the nearest live trigger whose tag is in the zone
 * table or is the form hand-out's.
 */
#include "game/world/ZoneTheDayWaitsFor.h"

#include <limits>

#include "game/world/playercheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace td {

bool zoneTagTheGameKnows(std::string_view tag) {
    if (tag == "formgive") return true;
    for (const auto& row : playercheck::zoneTable())
        if (row.tag == tag) return true;
    return false;
}

GameObject* zoneTheDayWaitsFor(Engine& engine, Vec3 from) {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Collider* c : engine.physics().colliders()) {
        GameObject& zone = c->object();
        if (!c->isTrigger || !zone.live() || !zoneTagTheGameKnows(zone.tag())) continue;
        const float d = glm::length(zone.transform().position() - from);
        // The distance runs to the object's position, height included, not to the collider's edge;
        // of two equally near zones the first one met stays.
        if (d < bestDistance) best = &zone, bestDistance = d;
    }
    return best;
}

}  // namespace td
