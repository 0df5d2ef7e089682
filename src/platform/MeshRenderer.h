#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace td {

// Draws a primitive shape with a list of materials (the front-end does the drawing; the
// game only changes materials' offsets). Shapes: box, cylinder, sphere, capsule, plane.
// With a `model` (a file under data/models) it draws that model in the object's space
// instead; the model's materials keep their own colours but where `materials` names one for
// the same place in the model's list (the desk's wood, the monitor's screen).
class MeshRenderer final : public Component {
public:
    std::string shape = "box";
    std::string model;
    RefList<Material> materials;
    // The part of the materials' texture space the shape's own coordinates cover, before the
    // material's tiling and offset: uv' = (uv * (x, y) + (z, w)) * tiling + offset. Two sheets
    // sharing one material can so show different cells of its atlas for the same offset.
    Vec4 uvRect{1.0f, 1.0f, 0.0f, 0.0f};
    Material* material(std::size_t index) const { return materials.at(static_cast<long long>(index)); }
};

}  // namespace td
