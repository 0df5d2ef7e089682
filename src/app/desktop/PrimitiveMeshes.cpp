/*
 * Builds the primitive shapes as indexed triangle lists from three generators: addQuad for flat
 * faces, addLathe for round sides and addCap for discs. Each appends to a mesh and offsets its
 * indices by the vertices already there, so a shape can combine several. makePrimitive picks the
 * shape and its fineness; the meshes are built anew on each call.
 */
#include "app/desktop/PrimitiveMeshes.h"

#include <array>
#include <cmath>

namespace td {

namespace {

constexpr float kPi = 3.14159265358979f;
// Round enough for the sizes people and props have on screen, light on software renderers.
constexpr int kSlices = 16;  // a multiple of 4: the outline reaches exactly +-0.5 on x and z
constexpr int kSphereRings = 12;
// A figure's body, limbs and small parts: coarse, for a person is about 1,500 triangles and a
// room holds a dozen of them.
constexpr int kFigureSlices = 8;
// A figure capsule has 5 bands of 8 slices, 80 triangles, of which the 16 at the poles have no
// area.
constexpr int kFigureRings = 4;  // two a round end of a capsule
// Not a multiple of 4: the outline reaches 0.5 on z but only about 0.433 on x.
constexpr int kLimbSlices = 6;
constexpr int kSmallSlices = 6, kSmallRings = 5;
constexpr int kHeadSlices = 12;
constexpr int kHeadRings = 9;

struct NamedShape {
    std::string_view name;
    PrimitiveShape shape;
};
constexpr std::array<NamedShape, kPrimitiveShapeCount> kShapeNames{{
    {"box", PrimitiveShape::Box},
    {"sphere", PrimitiveShape::Sphere},
    {"cylinder", PrimitiveShape::Cylinder},
    {"capsule", PrimitiveShape::Capsule},
    {"plane", PrimitiveShape::Plane},
}};

// `u` and `v` are the edges leaving `origin`. The winding faces along `normal` only if u x v
// points that way. The four vertices are the quad's own, so neighbouring faces keep separate
// normals and hard edges.
void addQuad(MeshData& m, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal, Vec2 uvScale = {1.0f, 1.0f}) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({origin, normal, {0.0f, 0.0f}});
    m.vertices.push_back({origin + u, normal, {uvScale.x, 0.0f}});
    m.vertices.push_back({origin + u + v, normal, uvScale});
    m.vertices.push_back({origin + v, normal, {0.0f, uvScale.y}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData makeBox() {
    MeshData m;
    struct Face {
        Vec3 normal, u, v;
    };
    // u x v = normal keeps each face counter-clockwise from outside.
    const std::array<Face, 6> faces{{
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    }};
    // The corner opposite both edges: for the +Z face, (0,0,1) - (1,0,0) - (0,1,0) halved is
    // (-0.5, -0.5, 0.5), and u and v span from there to (0.5, 0.5, 0.5).
    for (const Face& f : faces) addQuad(m, (f.normal - f.u - f.v) * 0.5f, f.u, f.v, f.normal);
    return m;
}

// A surface of revolution around Y: `profile(t)` gives (radius, y) and the outward normal's
// (radial, y) parts for t from 0 (bottom) to 1 (top).
// `turn` (radians) rotates where u = 0 lies, +Z by default.
template <class Profile>
void addLathe(MeshData& m, int rings, int slices, Profile profile, float turn = 0.0f) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // `rings` counts the bands between rows, so there is one more row than rings. Likewise each
    // row repeats its first point at the end, letting u run to 1 at the seam instead of jumping
    // back to 0.
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        auto [radius, y, nr, ny] = profile(t);
        if (std::abs(radius) < 1e-6f) radius = 0.0f;  // a pole: one point, not a tiny ring
        for (int s = 0; s <= slices; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices) + turn;
            const float cx = std::sin(a), cz = std::cos(a);
            // The tiny y term keeps normalize from dividing by zero if a profile gives a zero
            // normal.
            m.vertices.push_back({{radius * cx, y, radius * cz},
                                  glm::normalize(Vec3{nr * cx, ny, nr * cz} + Vec3{0.0f, 1e-6f, 0.0f}),
                                  {static_cast<float>(s) / static_cast<float>(slices), t}});
        }
    }
    const auto row = static_cast<std::uint32_t>(slices + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            // a and b lie on the lower row, c and d above them. With 6 slices a row holds 7
            // vertices, so r 1, s 2 gives a 9, b 10, c 16, d 17 on top of `base`. At a pole one
            // triangle of each pair collapses to no area and draws nothing.
            const std::uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
            for (std::uint32_t i : {a, b, d, a, d, c}) m.indices.push_back(i);
        }
}

// addLathe unpacks this by position, so the order of the fields matters.
struct Ring {
    float radius, y, nr, ny;
};

MeshData makeSphere(int rings, int slices, float turn = 0.0f) {
    MeshData m;
    addLathe(
        m, rings, slices,
        [](float t) {
            // Latitude from -90 to 90 degrees. An odd ring count puts no row on the equator: with
            // 5 rings the widest rows lie at 18 degrees either side, with a radius of about 0.476
            // rather than 0.5.
            const float phi = kPi * (t - 0.5f);
            return Ring{0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
        },
        turn);
    return m;
}

// A disc of radius 0.5 as a fan around its centre. It has its own rim vertices, at the same angles
// as an unturned lathe's, so it meets the wall without a gap while its normals stay straight up or
// down.
void addCap(MeshData& m, float y, float facing, int slices) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    const Vec3 normal{0.0f, facing, 0.0f};
    m.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= slices; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        m.vertices.push_back({{0.5f * std::sin(a), y, 0.5f * std::cos(a)},
                              normal,
                              {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // The rim runs from +Z towards +X, counter-clockwise seen from above; a cap facing down
        // swaps two corners to face outwards.
        if (facing > 0.0f)
            m.indices.insert(m.indices.end(), {centre, a, b});
        else
            m.indices.insert(m.indices.end(), {centre, b, a});
    }
}

MeshData makeCylinder(int slices) {
    MeshData m;
    // The wall is straight, so a single band from y -1 to 1 is enough.
    addLathe(m, 1, slices, [](float t) { return Ring{0.5f, -1.0f + 2.0f * t, 1.0f, 0.0f}; });
    addCap(m, 1.0f, 1.0f, slices);
    addCap(m, -1.0f, -1.0f, slices);
    return m;
}

MeshData makeCapsule(int sphereRings, int slices) {
    MeshData m;
    // Bottom half-sphere, straight middle, top half-sphere: one lathe through all three.
    const int endRings = sphereRings / 2;
    // Each end gets half of `sphereRings`, rounded down, plus one band for the middle: 4 gives 2 +
    // 1 + 2 = 5. `sphereRings` must be at least 2, for the profile divides by the rings of an end.
    const int rings = 2 * endRings + 1;
    const float end = static_cast<float>(endRings), all = static_cast<float>(rings);
    addLathe(m, rings, slices, [=](float t) {
        // Back from t to a row number. With 2 rings an end, rows 0 to 2 climb from y -1 to -0.5,
        // row 3 is at 0.5 and row 5 at 1. Neighbouring formulas agree where they meet, so rounding
        // at a join does no harm.
        const float r = t * all;
        if (r <= end) {
            const float phi = kPi * 0.5f * (r / end - 1.0f);
            return Ring{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
        }
        if (r <= end + 1.0f) return Ring{0.5f, -0.5f + (r - end), 1.0f, 0.0f};
        const float phi = kPi * 0.5f * (r - end - 1.0f) / end;
        return Ring{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
    });
    return m;
}

MeshData makePlane() {
    MeshData m;
    // Starts at the -X, +Z corner and runs along +X and then -Z, whose cross product points up.
    // The texture coordinates cover 0 to 1 once over the whole 10 units.
    addQuad(m, {-5.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, {0.0f, 1.0f, 0.0f});
    return m;
}

}  // namespace

bool primitiveShapeFromName(std::string_view name, PrimitiveShape& out) {
    for (const NamedShape& n : kShapeNames)
        if (n.name == name) {
            out = n.shape;
            return true;
        }
    return false;
}

MeshData makePrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return makeBox();
        case PrimitiveShape::Sphere:
            return makeSphere(kSphereRings, kSlices);
        case PrimitiveShape::Cylinder:
            return makeCylinder(kSlices);
        case PrimitiveShape::Capsule:
            return makeCapsule(kSphereRings, kSlices);
        case PrimitiveShape::Plane:
            return makePlane();
        case PrimitiveShape::FigureSphere:
            return makeSphere(kSmallRings, kSmallSlices);
        case PrimitiveShape::FigureCapsule:
            return makeCapsule(kFigureRings, kFigureSlices);
        case PrimitiveShape::FigureLimb:
            return makeCapsule(kFigureRings, kLimbSlices);
        case PrimitiveShape::FigureCylinder:
            return makeCylinder(kFigureSlices);
        case PrimitiveShape::Head:
            // The half turn moves the seam to -Z, at the back of the head, and the middle column
            // of vertices to +Z.
            return makeSphere(kHeadRings, kHeadSlices, kPi);
    }
    // Reached only by a value outside the enum, which gives an empty mesh.
    return {};
}

}  // namespace td
