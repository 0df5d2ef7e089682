#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace td {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A perspective camera looking along its object's +Z. Of the live cameras the one with the
// highest depth draws the world; on a tie, the one made live last.
class Camera : public Component {
public:
    float depth = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 200.0f;
    Vec4 background{0.55f, 0.72f, 0.86f, 1.0f};

    Mat4 view() const;                    // world -> view space (OpenGL style, looking down -Z)
    Mat4 projection(float aspect) const;  // OpenGL clip space
    // The ray from the camera through a screen point (pixels, origin top-left).
    Ray screenPointToRay(Vec2 point, Vec2 screenSize) const;
    // Where a world point appears on the screen (pixels, origin top-left); false when it lies
    // behind the camera.
    bool worldToScreenPoint(Vec3 world, Vec2 screenSize, Vec2& point) const;

    std::uint64_t liveStamp = 0;  // when it last became live (for ties)
    void onEnable() override;
};

}  // namespace td
