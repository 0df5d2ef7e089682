/*
 * Builds the stick's floor axes from one vector, the camera's -X or else the character's, laid
 * flat and normalised; when both stand nearly upright the default axes are returned.
 */
#include "game/world/StickFrame.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace td {

namespace {

bool onFloor(Vec3 v, Vec2& out) {
    const Vec2 g{v.x, v.z};
    const float len = glm::length(g);
    if (len < 1e-3f) return false;
    out = g / len;
    return true;
}

// Forward is right turned a quarter: right (-1, 0) gives forward (0, 1), the same pair as the
// defaults.
StickFrame fromRight(Vec2 right) { return {{right.y, -right.x}, right}; }

}  // namespace

StickFrame stickFrame(Engine& engine, const GameObject& character) {
    Vec2 right;
    if (const Camera* cam = engine.physics().mainCamera())
        if (onFloor(cam->object().transform().rotation() * Vec3{-1.0f, 0.0f, 0.0f}, right)) return fromRight(right);
    if (onFloor(character.transform().rotation() * Vec3{-1.0f, 0.0f, 0.0f}, right)) return fromRight(right);
    return {};
}

}  // namespace td
