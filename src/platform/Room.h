#pragma once
// The inside of a room as the front-end sees it: a box in world units. The object's subtree
// (ceiling, its lights, the walls above the doors) is drawn only while the camera is inside
// the box, so a camera that looks into the room from above or from outside sees it open as a
// doll's house; and the renderer darkens the floor along the box's walls and the walls along
// its floor and ceiling, the light a room's corners lose. Data only: nothing in a run reads it
// but the renderer.
//
//     object shell { comp Room { min -30 0 -20; max 30 4.6 20 } object ceiling { ... } }
#include "platform/Component.h"
#include "platform/Math.h"

namespace td {

class Room final : public Component {
public:
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    bool contains(Vec3 p) const {
        return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y && p.z > min.z && p.z < max.z;
    }
};

}  // namespace td
