#pragma once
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
    void setLocal(Vec3 pos, Quat rot, Vec3 scale) { localPos_ = pos; localRot_ = rot; localScale_ = scale; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    void setLocalRotation(Quat q) { localRot_ = q; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 forward() const { return rotation() * kForward; }

    // Per-frame movement: not traced. `place` below is for code that puts an object somewhere.
    void movePosition(Vec3 world);
    void moveRotation(Quat world);

    // Sets the world position / rotation and records a `place` event.
    void setPosition(Vec3 world);
    void setRotation(Quat world);

private:
    void tracePlace();

    GameObject& owner_;
    Vec3 localPos_{0.0f};
    Quat localRot_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
};

}  // namespace td
