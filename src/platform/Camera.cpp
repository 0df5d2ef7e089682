/*
 * Turns the object's transform and the lens fields into OpenGL matrices, and maps between world
 * points and screen pixels. Both directions build on the same view, field of view and aspect, so a
 * change to one must be matched in the other.
 */
#include "platform/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(Camera) {
    cls.field("depth", &Camera::depth)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearPlane", &Camera::nearPlane)
        .field("farPlane", &Camera::farPlane)
        .field("background", &Camera::background);
}

// Becoming live again takes a new stamp, which settles ties of depth.
void Camera::onEnable() { liveStamp = engine().nextLiveStamp(); }

Mat4 Camera::view() const {
    const Transform& t = object().transform();
    // Built from position and rotation only, so the object's scale does not distort the view.
    const Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Our cameras look along +Z; OpenGL's look down -Z: turn half a circle about Y.
    const Mat4 flip = glm::scale(Mat4(1.0f), Vec3{-1.0f, 1.0f, -1.0f});
    return flip * glm::inverse(world);
}

Mat4 Camera::projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

bool Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize, Vec2& point) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const Vec4 clip = projection(aspect) * view() * Vec4(world, 1.0f);
    // Here w is the distance in front of the camera; dividing by a negative one would mirror a
    // point behind it onto the screen.
    if (clip.w <= 1e-6f) return false;
    point = {(clip.x / clip.w * 0.5f + 0.5f) * screenSize.x, (0.5f - clip.y / clip.w * 0.5f) * screenSize.y};
    return true;
}

Ray Camera::screenPointToRay(Vec2 point, Vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const float ndcX = screenSize.x > 0.0f ? 2.0f * point.x / screenSize.x - 1.0f : 0.0f;
    const float ndcY = screenSize.y > 0.0f ? 1.0f - 2.0f * point.y / screenSize.y : 0.0f;
    // At 60 degrees this is tan 30, about 0.577: the top edge's slope at depth 1.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vec3 viewDir{ndcX * tanHalf * aspect, ndcY * tanHalf, -1.0f};
    const Mat4 toWorld = glm::inverse(view());
    Ray ray;
    ray.origin = object().transform().position();
    // With w = 0 the camera's position does not shift the direction.
    ray.direction = glm::normalize(Vec3(toWorld * Vec4(viewDir, 0.0f)));
    return ray;
}

}  // namespace td
