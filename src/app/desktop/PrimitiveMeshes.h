#pragma once
// The shapes a MeshRenderer names, as triangle lists in the object's local space. Sizes are
// those scene authors know from the usual editors:
//   box       1 x 1 x 1, centred
//   sphere    diameter 1, centred
//   cylinder  diameter 1, height 2 (y from -1 to 1)
//   capsule   diameter 1, height 2 including the round ends
//   plane     10 x 10 on the XZ plane, facing +Y
// Triangles wind counter-clockwise seen from outside.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace td {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane };
inline constexpr int kPrimitiveShapeCount = 5;

// The shape a scene names; false for a name that is none of them.
bool primitiveShapeFromName(std::string_view name, PrimitiveShape& out);
MeshData makePrimitive(PrimitiveShape shape);

}  // namespace td
