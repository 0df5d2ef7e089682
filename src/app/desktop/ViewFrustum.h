#pragma once
// The six planes of what a camera sees, taken from its view-projection matrix, to skip
// shapes that cannot put a pixel on screen before they cost the renderer anything.
#include <array>

#include "platform/Math.h"

namespace td {

class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProj);
    // False only when the whole sphere lies outside one of the planes: a sphere that may
    // show (even one that only crosses a corner) is kept.
    bool mayShow(Vec3 centre, float radius) const;

private:
    std::array<Vec4, 6> planes_{};  // xyz the inward normal (unit length), w the offset
};

// The sphere round a shape of `localRadius` about its local origin once `model` has moved,
// turned and scaled it (a squashing scale keeps the largest axis).
struct BoundingSphere {
    Vec3 centre;
    float radius;
};
BoundingSphere boundingSphere(const Mat4& model, float localRadius);

}  // namespace td
