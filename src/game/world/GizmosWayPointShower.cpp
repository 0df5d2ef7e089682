/*
 * Turns the child objects of the owning object, taken in child order, into a list of shapes.
 * Positions are read again on each call, so moved, added or removed waypoints show up in the next
 * result.
 */
#include "game/world/GizmosWayPointShower.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(GizmosWayPointShower) { cls.field("GizmosColor", &GizmosWayPointShower::GizmosColor); }

std::vector<GuideShape> GizmosWayPointShower::guides() const {
    static constexpr Vec4 kFirst{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Vec4 kLast{0.0f, 1.0f, 0.0f, 1.0f};
    const GameObject& path = object();
    const std::size_t n = path.childCount();
    auto at = [&](std::size_t i) { return path.child(i)->transform().position(); };

    std::vector<GuideShape> out;
    // Starts at 1 because each line joins a child to the one before it; a path with fewer than two
    // children gets none.
    for (std::size_t i = 1; i < n; ++i) out.push_back({GuideShape::Kind::Line, at(i - 1), at(i), 1.0f, GizmosColor});
    for (std::size_t i = 0; i < n; ++i) {
        // Tested before the last-child case, so a lone waypoint is drawn as the first.
        if (i == 0)
            out.push_back({GuideShape::Kind::Sphere, at(i), at(i), 1.0f, kFirst});
        else if (i == n - 1)
            out.push_back({GuideShape::Kind::Sphere, at(i), at(i), 1.0f, kLast});
        else
            out.push_back({GuideShape::Kind::Cube, at(i), at(i), 1.0f, GizmosColor});
    }
    return out;
}

}  // namespace td
