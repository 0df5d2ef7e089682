#pragma once
// What both waypoint walkers share: the path binding, speeds, the waypoint counter and the
// movement of one frame. A path is an object whose children, in child order, are the
// waypoints. The character never moves straight at a waypoint: it turns toward it at
// `RotationSpeed` and moves along its own facing, so it walks in arcs; the 3-unit arrival
// radius is what lets it reach a waypoint while still turning.
//
// All of it is single-precision maths, as the scenes were tuned with.
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace td {

class WaypointWalker : public Component {
public:
    static constexpr float kArrivalRadius = 3.0f;  // inclusive

    Ref<GameObject> WayPoints;   // the path; assigned by the level director before enabling
    float MoveSpeed = 0.0f;      // units per second along the character's facing
    float RotationSpeed = 1.0f;  // fraction of the remaining turn closed per second
    int pointer = 0;             // the current waypoint
    int posNo = 0;               // the start waypoint

    float lastDistance() const { return WPdistance; }
    Vec3 lastTargetPoint() const { return TargetPoint; }
    Quat lastTargetRotation() const { return TargetRotation; }

    // A new path given while walking: start it as a walker that has just been enabled does,
    // from its start waypoint, so it never carries a counter past the new path's end.
    void walkFromStart() { onEnable(); }

    // Removes the walker's physics body (zones stop noticing it). Left for the scene data.
    void InvokeAfterOne();

protected:
    int waypointCount() const { return WayPoints ? static_cast<int>(WayPoints->childCount()) : 0; }
    // Waypoint `index`, or null (with a warning once) when the path has no such waypoint.
    GameObject* waypoint(int index) const;

    // Activation: back to the start waypoint, on its position and then its rotation.
    // False when the path cannot give the start waypoint.
    bool restartWalk();
    // Distance from the character to waypoint `pointer`, kept in WPdistance. False when the
    // path has no such waypoint (the frame then does nothing).
    bool measureDistance();
    // Turns toward waypoint `index` with world up and moves along the new facing.
    void steerToward(int index);
    // The same toward the waypoint measureDistance() has just measured, when nothing has run
    // since (the walker did not arrive): where it is was read once for both.
    void steerTowardMeasured() { steerTo(heading_.at); }
    // Gives the character the rotation of waypoint `index` (a placement, traced).
    void faceWaypoint(int index);

private:
    // Where waypoint `wp` is in the world. Paths are usually root objects: their world
    // transform is then their own position, rotation and scale, without building matrices.
    Vec3 worldPosition(const GameObject& wp) const;
    // Where waypoint `index` is, or null (with the warning of `waypoint`). Kept while the
    // walker heads for it: read again for another waypoint or path, when the scene's objects
    // change, or when the waypoint or its path moves.
    const Vec3* headingFor(int index);
    const Vec3* readHeading(int index);  // headingFor when what it kept no longer holds
    void steerTo(Vec3 waypointAt);

    struct Heading {
        int index = -1;
        const GameObject* path = nullptr;
        const GameObject* waypoint = nullptr;
        std::uint64_t worldRevision = 0;
        std::uint64_t placedVersion = 0;  // the waypoint's world version when it was read
        Vec3 at{0.0f};
    };
    Heading heading_;

    float WPdistance = 0.0f;
    Vec3 TargetPoint{0.0f};
    Quat TargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Registers the fields both walkers share, in the classes' own tables.
template <class Builder>
void describeWalkerFields(Builder& cls) {
    cls.field("WayPoints", &WaypointWalker::WayPoints)
        .field("MoveSpeed", &WaypointWalker::MoveSpeed)
        .field("RotationSpeed", &WaypointWalker::RotationSpeed)
        .field("pointer", &WaypointWalker::pointer)
        .field("posNo", &WaypointWalker::posNo);
}

}  // namespace td
