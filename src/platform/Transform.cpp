#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace td {

Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPos_);
    m *= glm::mat4_cast(localRot_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::worldMatrix() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localPos_;
    return Vec3(parent->transform().worldMatrix() * Vec4(localPos_, 1.0f));
}

Quat Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRot_ : localRot_;
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::movePosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    localPos_ = parent ? Vec3(glm::inverse(parent->transform().worldMatrix()) * Vec4(world, 1.0f)) : world;
}

void Transform::moveRotation(Quat world) {
    const GameObject* parent = owner_.parent();
    localRot_ = parent ? glm::normalize(glm::inverse(parent->transform().rotation()) * world) : world;
}

void Transform::setPosition(Vec3 world) {
    movePosition(world);
    tracePlace();
}

void Transform::setRotation(Quat world) {
    moveRotation(world);
    tracePlace();
}

void Transform::tracePlace() {
    Trace& trace = owner_.engine().trace();
    if (!trace.active()) return;
    const Vec3 p = position();
    const Quat q = rotation();
    const float rot[4] = {q.x, q.y, q.z, q.w};
    trace.event("place").str("obj", owner_.name()).vec("pos", &p.x, 3).vec("rot", rot, 4);
}

}  // namespace td
