#pragma once
// How the walking stick maps onto the office floor. The stick is screen-relative: y pushes
// the character away from the viewer (the active camera's view direction laid on the floor),
// x pushes it to the screen's right. Cameras look along +Z and are drawn with +X on the
// screen's left (src/platform/Camera.cpp), so the screen's right is the camera's -X. Without
// a camera (or with one rolled on its side) the character's own facing stands in.
#include "platform/Math.h"

namespace td {

class Engine;
class GameObject;

struct StickFrame {
    Vec2 forward{0.0f, 1.0f};  // on the floor (x, z), unit
    Vec2 right{-1.0f, 0.0f};   // on the floor (x, z), unit

    Vec2 toGround(Vec2 stick) const { return right * stick.x + forward * stick.y; }
    Vec2 toStick(Vec2 ground) const { return {glm::dot(ground, right), glm::dot(ground, forward)}; }
};

StickFrame stickFrame(Engine& engine, const GameObject& character);

}  // namespace td
