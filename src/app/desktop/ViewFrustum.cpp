#include "app/desktop/ViewFrustum.h"

#include <algorithm>

namespace td {

ViewFrustum::ViewFrustum(const Mat4& m) {
    // Clip space keeps -w <= x, y, z <= w; each bound is a plane in world space made of the
    // matrix's rows (glm stores columns, so row i is m[0][i], m[1][i], m[2][i], m[3][i]).
    const auto row = [&](int i) { return Vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& p : planes_) {
        const float length = glm::length(Vec3(p));
        if (length > 0.0f) p /= length;
    }
}

bool ViewFrustum::mayShow(Vec3 c, float radius) const {
    return std::none_of(planes_.begin(), planes_.end(),
                        [&](const Vec4& p) { return glm::dot(Vec3(p), c) + p.w < -radius; });
}

BoundingSphere boundingSphere(const Mat4& model, float localRadius) {
    const float stretch =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return {Vec3(model[3]), localRadius * stretch};
}

}  // namespace td
