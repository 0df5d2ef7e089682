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
    // Multiplies the surface's colour: a model's baked light and flat colours; white on shapes.
    Vec3 shade{1.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The first five are the shapes scenes name; the rest are the figures' own, coarser for the
// small size people have on screen, and the head, whose texture coordinates put a face
// (u 0.5, v 0.5) on +Z.
enum class PrimitiveShape {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Plane,
    FigureSphere,
    FigureCapsule,
    FigureLimb,
    FigureCylinder,
    Head
};
inline constexpr int kPrimitiveShapeCount = 10;

// The shape a scene names; false for a name that is none of them.
bool primitiveShapeFromName(std::string_view name, PrimitiveShape& out);
MeshData makePrimitive(PrimitiveShape shape);

}  // namespace td
