#pragma once
// Draws a path in front-ends that draw guides (an editor view): lines between consecutive
// waypoints, a cyan sphere on the first, a green sphere on the last and cubes in
// `GizmosColor` on the others. It has no effect on the game.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace td {

struct GuideShape {
    enum class Kind { Line, Sphere, Cube };
    Kind kind = Kind::Line;
    Vec3 from{0.0f};    // a line's start, a sphere's or cube's centre
    Vec3 to{0.0f};      // a line's end
    float size = 1.0f;  // sphere radius, cube edge
    Vec4 color{1.0f};
};

class GizmosWayPointShower : public Component {
public:
    Vec4 GizmosColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The guide of the path as it stands now.
    std::vector<GuideShape> guides() const;
};

}  // namespace td
