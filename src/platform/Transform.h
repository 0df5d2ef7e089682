#pragma once
#include <cstdint>

#include "platform/Math.h"

namespace td {

class GameObject;

// Local position, rotation and scale; world values are derived through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPos_; }
    Quat localRotation() const { return localRot_; }
    Vec3 localScale() const { return localScale_; }
    void setLocal(Vec3 pos, Quat rot, Vec3 scale) {
        localPos_ = pos;
        localRot_ = rot;
        localScale_ = scale;
        changed();
    }
    void setLocalPosition(Vec3 p) {
        localPos_ = p;
        changed();
    }
    void setLocalRotation(Quat q) {
        localRot_ = q;
        changed();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    // Changes whenever the world matrix does (this transform or one above it moved): lets
    // others keep values derived from it.
    std::uint64_t worldVersion() const { return dirty_ ? world().version : world_.version; }
    // A root object's world values are its own: read and set here without a call (walkers move
    // hundreds of them a frame); under a parent they go through the parent's world transform.
    Vec3 position() const { return parent_ ? positionUnderParent() : localPos_; }
    Quat rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }
    Vec3 lossyScale() const;
    Vec3 forward() const { return rotation() * kForward; }

    // While watched, every change of the world matrix (here or above) tells the physics
    // once, the first time after the matrix was last read: colliders follow their objects.
    void watchMoves(bool on) { on ? ++watchers_ : --watchers_; }

    // The object was put under another parent.
    void parentChanged(const Transform* parent) {
        parent_ = parent;
        changed();
    }

    // Per-frame movement: not traced. `place` below is for code that puts an object somewhere.
    void movePosition(Vec3 world) {
        if (parent_) return movePositionUnderParent(world);
        localPos_ = world;
        changed();
    }
    void moveRotation(Quat world) {
        if (parent_) return moveRotationUnderParent(world);
        localRot_ = world;
        changed();
    }

    // Sets the world position / rotation and records a `place` event.
    void setPosition(Vec3 world);
    void setRotation(Quat world);

private:
    void tracePlace();
    Vec3 positionUnderParent() const;
    void movePositionUnderParent(Vec3 world);
    void moveRotationUnderParent(Quat world);
    // A change marks this transform and everything under it; reading a world matrix is then
    // one flag when nothing moved. A clean transform has clean ancestors, so marking stops at
    // the first one already marked.
    void changed() {
        if (!dirty_) markChanged();
    }
    void markChanged();

    struct WorldCache {
        Mat4 matrix{1.0f};
        std::uint64_t version = 0;  // unique across all transforms, new on each recompute
    };
    const WorldCache& world() const;
    mutable bool dirty_ = true;
    std::uint16_t watchers_ = 0;
    mutable WorldCache world_;

    GameObject& owner_;
    const Transform* parent_ = nullptr;  // the parent object's, null for a root object
    Vec3 localPos_{0.0f};
    Quat localRot_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
};

}  // namespace td
