/*
 * Walks a character along the children of a path object. A frame measures the distance to the
 * current waypoint, then steers toward it, both from one kept position that is read again only
 * when it no longer holds. Restarting sets the counter and the placement back to the start
 * waypoint.
 */
#include "game/world/WaypointWalker.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Physics.h"

namespace td {

GameObject* WaypointWalker::waypoint(int index) const {
    // A negative index has to be stopped before the cast, which would turn it into a huge unsigned
    // number.
    if (WayPoints && index >= 0)
        if (GameObject* wp = WayPoints->child(static_cast<std::size_t>(index))) return wp;
    // The path is missing or too short for the walk: say so once, and do nothing.
    if (bound(WayPoints))
        engine().warnOnce(this, className() + " on " + object().path() + ": path '" + WayPoints->name() +
                                    "' has no waypoint " + std::to_string(index) + " (it has " +
                                    std::to_string(waypointCount()) + ")");
    return nullptr;
}

bool WaypointWalker::restartWalk() {
    // The counter goes back first, so it stands at the start waypoint even when the path cannot
    // give one and the call returns false.
    pointer = posNo;
    GameObject* start = waypoint(posNo);
    if (!start) return false;
    object().transform().setPosition(start->transform().position());
    object().transform().setRotation(start->transform().rotation());
    return true;
}

Vec3 WaypointWalker::worldPosition(const GameObject& wp) const {
    const GameObject* path = wp.parent();
    // Only a root path can skip the full transform. For example, a path at (10, 0, 0) with scale 2
    // and no rotation puts a child at local (1, 0, 3) at (12, 0, 6).
    if (!path || path->parent()) return wp.transform().position();
    const Transform& t = path->transform();
    return t.localPosition() + t.localRotation() * (t.localScale() * wp.transform().localPosition());
}

// Inline: every walker asks every frame, and the answer is nearly always what it kept.
inline const Vec3* WaypointWalker::headingFor(int index) {
    // The order matters: the scene revision is compared before the kept waypoint is dereferenced,
    // because that raw pointer is only good while the scene's objects are unchanged.
    if (index == heading_.index && WayPoints.get() == heading_.path &&
        engine().worldRevision() == heading_.worldRevision &&
        heading_.waypoint->transform().worldVersion() == heading_.placedVersion)
        return &heading_.at;
    return readHeading(index);
}

const Vec3* WaypointWalker::readHeading(int index) {
    // Forgetting the old index first means a failed lookup leaves no entry that a later call could
    // match.
    heading_.index = -1;
    GameObject* wp = waypoint(index);
    if (!wp) return nullptr;
    heading_ = {
        index, WayPoints.get(), wp, engine().worldRevision(), wp->transform().worldVersion(), worldPosition(*wp)};
    return &heading_.at;
}

bool WaypointWalker::measureDistance() {
    const Vec3* at = headingFor(pointer);
    if (!at) return false;
    WPdistance = glm::distance(*at, object().transform().position());
    return true;
}

void WaypointWalker::steerToward(int index) {
    if (const Vec3* at = headingFor(index)) steerTo(*at);
}

void WaypointWalker::steerTo(Vec3 waypointAt) {
    Transform& self = object().transform();
    const Vec3 position = self.position();
    TargetPoint = waypointAt - position;
    TargetRotation = lookRotation(TargetPoint, kWorldUp);
    const float dt = static_cast<float>(engine().deltaTime());
    // With RotationSpeed 1 a frame of 0.02 s closes 2% of the remaining turn; at MoveSpeed 2 the
    // step is then 0.04 units along this new facing.
    const Quat turned = slerpClamped(self.rotation(), TargetRotation, dt * RotationSpeed);
    self.moveRotation(turned);
    self.movePosition(position + turned * kForward * dt * MoveSpeed);
}

void WaypointWalker::faceWaypoint(int index) {
    if (GameObject* wp = waypoint(index)) object().transform().setRotation(wp->transform().rotation());
}

void WaypointWalker::InvokeAfterOne() {
    // The engine has no component removal: a disabled body is one zones no longer see.
    if (Body* body = object().get<Body>()) body->setEnabled(false);
}

}  // namespace td
