#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"

namespace td {

// Draws a primitive shape with a list of materials (the front-end does the drawing; the
// game only changes materials' offsets). Shapes: box, cylinder, sphere, capsule, plane.
class MeshRenderer final : public Component {
public:
    std::string shape = "box";
    RefList<Material> materials;
    Material* material(std::size_t index) const { return materials.at(static_cast<long long>(index)); }
};

}  // namespace td
