/*
 * Derives world matrices lazily from local values and converts world positions and rotations back
 * to local ones under a parent. Setters mark the subtree through markChanged(), and the next
 * matrix read recomputes through world(). The set calls move first and then trace the resulting
 * place.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace td {

Mat4 Transform::localMatrix() const {
    // translate * rotate * scale, written out: zones and rays ask for it every frame.
    const glm::mat3 r = glm::mat3_cast(localRot_);
    Mat4 m(1.0f);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right: scale
    // (2,1,1) doubles column 0 only.
    for (int i = 0; i < 3; ++i) m[i] = Vec4(r[i] * localScale_[i], 0.0f);
    m[3] = Vec4(localPos_, 1.0f);
    return m;
}

namespace {
std::uint64_t nextWorldVersion() {
    static std::uint64_t version = 0;
    // Counts from 1, so a cache's initial 0 never equals a computed version.
    return ++version;
}
}  // namespace

const Transform::WorldCache& Transform::world() const {
    if (!dirty_) return world_;
    const GameObject* parent = owner_.parent();
    // The recursion cleans every ancestor first, which changed() relies on when it stops at a
    // marked transform.
    world_.matrix = parent ? parent->transform().world().matrix * localMatrix() : localMatrix();
    world_.version = nextWorldVersion();
    dirty_ = false;
    return world_;
}

void Transform::markChanged() {
    dirty_ = true;
    if (watchers_) owner_.engine().physics().objectMoved(owner_);
    for (const auto& child : owner_.children()) child->transform().changed();
}

Mat4 Transform::worldMatrix() const { return world().matrix; }

// Reads only the parent's matrix, so this transform's own mark stays.
Vec3 Transform::positionUnderParent() const { return Vec3(parent_->worldMatrix() * Vec4(localPos_, 1.0f)); }

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::movePositionUnderParent(Vec3 world) {
    localPos_ = Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(world, 1.0f));
    changed();
}

void Transform::moveRotationUnderParent(Quat world) {
    // World is parent * local, hence the inverse on the left; normalizing stops rounding from
    // building up.
    localRot_ = glm::normalize(glm::inverse(parent_->rotation()) * world);
    changed();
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
