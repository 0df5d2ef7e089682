#include "game/world/WaypointWalker.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Physics.h"

namespace td {

GameObject* WaypointWalker::waypoint(int index) const {
    if (!bound(WayPoints)) return nullptr;
    GameObject* wp = index >= 0 ? WayPoints->child(static_cast<std::size_t>(index)) : nullptr;
    if (!wp)
        engine().warnOnce(this, className() + " on " + object().path() + ": path '" + WayPoints->name() +
                                    "' has no waypoint " + std::to_string(index) + " (it has " +
                                    std::to_string(waypointCount()) + ")");
    return wp;
}

bool WaypointWalker::restartWalk() {
    pointer = posNo;
    GameObject* start = waypoint(posNo);
    if (!start) return false;
    object().transform().setPosition(start->transform().position());
    object().transform().setRotation(start->transform().rotation());
    return true;
}

bool WaypointWalker::measureDistance() {
    GameObject* wp = waypoint(pointer);
    if (!wp) return false;
    WPdistance = glm::distance(wp->transform().position(), object().transform().position());
    return true;
}

void WaypointWalker::steerToward(int index) {
    GameObject* wp = waypoint(index);
    if (!wp) return;
    Transform& self = object().transform();
    const Vec3 position = self.position();
    TargetPoint = wp->transform().position() - position;
    TargetRotation = lookRotation(TargetPoint, kWorldUp);
    const float dt = static_cast<float>(engine().deltaTime());
    const Quat turned = slerpClamped(self.rotation(), TargetRotation, dt * RotationSpeed);
    self.moveRotation(turned);
    self.movePosition(position + turned * kForward * dt * MoveSpeed);
}

void WaypointWalker::faceWaypoint(int index) {
    if (GameObject* wp = waypoint(index)) object().transform().setRotation(wp->transform().rotation());
}

void WaypointWalker::InvokeAfterOne() {
    beginStep("InvokeAfterOne");
    // The engine has no component removal: a disabled body is one zones no longer see.
    if (Body* body = object().get<Body>()) body->setEnabled(false);
}

}  // namespace td
