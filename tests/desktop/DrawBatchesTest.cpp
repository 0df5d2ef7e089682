/*
 * Checks on plain data how shapes are skipped, grouped and merged before drawing. The frustum
 * tests ask whether a bounding sphere may show, and how that sphere follows from a model matrix.
 * The batch tests make shapes with item(), let DrawBatches::build sort them into runs over one
 * instance array, and read the result back through drawn(), which relies on item() having put the
 * depth into the x position. The merge test feeds the same runs and instances to mergeInstances
 * and checks the baked vertices and winding.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/DrawBatches.h"
#include "app/desktop/MergedMesh.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/ViewFrustum.h"

namespace td::test {
namespace {

// A camera at the origin looking down -Z (GL's own view), 90 degrees wide, near 1, far 100.
const Mat4 kViewProj = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);

// At 90 degrees the side planes lie where |x| equals the distance ahead. The sphere at x -10.6, 10
// ahead, is 0.6 / sqrt(2) = 0.42 outside the left plane, less than its radius 1, so it shows; at x
// -20 it is 7.07 outside and is skipped. The large one behind the camera is 3 from the near plane
// at z -1, and its radius 3.5 reaches across.
TEST(ViewFrustum, KeepsWhatMayShowAndSkipsWhatLiesWhollyOutsideOnePlane) {
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        bool shows;
    };
    const std::vector<Case> cases{
        {"straight ahead", {0, 0, -10}, 0.5f, true},
        {"behind the camera", {0, 0, 10}, 0.5f, false},
        {"behind, but large enough to reach round it", {0, 0, 2}, 3.5f, true},
        {"nearer than the near plane", {0, 0, -0.2f}, 0.5f, false},
        {"crossing the near plane", {0, 0, -0.8f}, 0.5f, true},
        {"beyond the far plane", {0, 0, -102}, 1.0f, false},
        {"crossing the far plane", {0, 0, -100.5f}, 1.0f, true},
        {"off to the left", {-20, 0, -10}, 1.0f, false},
        {"off to the right", {20, 0, -10}, 1.0f, false},
        {"above", {0, 20, -10}, 1.0f, false},
        {"below", {0, -20, -10}, 1.0f, false},
        {"just over the left edge, its rim inside", {-10.6f, 0, -10}, 1.0f, true},
    };
    const ViewFrustum frustum(kViewProj);
    for (const Case& c : cases) EXPECT_EQ(frustum.mayShow(c.centre, c.radius), c.shows) << c.what;
}

TEST(ViewFrustum, TheSphereRoundAShapeFollowsItsPlaceAndLargestScale) {
    const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), {3, 4, 5}), {2, 0.1f, 6});
    // The largest of the three scales counts: 0.5 x 6 = 3. Using a smaller one would skip
    // stretched shapes that still reach into view.
    const BoundingSphere s = boundingSphere(model, 0.5f);
    EXPECT_EQ(s.centre, Vec3(3, 4, 5));
    EXPECT_FLOAT_EQ(s.radius, 3.0f);
}

DrawItem item(PrimitiveShape shape, float depth, const Texture* texture = nullptr,
              FaceCulling culling = FaceCulling::BackOfCounterClockwise, float alpha = 1.0f) {
    // The depth doubles as the x position, so each instance says which item it came from.
    return {meshOf(shape), glm::translate(Mat4(1.0f), {depth, 0, 0}), {1, 1, 1, alpha}, texture, {1, 1, 0, 0}, depth,
            culling};
}

// The defaulted comparison covers every field, so tests pin the order of the instances as well as
// the grouping. Textures compare by address, not by content.
struct DrawnRun {
    PrimitiveShape shape;
    const Texture* texture;
    FaceCulling culling;
    std::vector<float> depths;  // of its instances, in order
    bool operator==(const DrawnRun&) const = default;
};

std::vector<DrawnRun> drawn(const DrawBatches& b) {
    std::vector<DrawnRun> out;
    for (const DrawRun& r : b.runs()) {
        DrawnRun d{static_cast<PrimitiveShape>(r.mesh), r.texture, r.culling, {}};
        // A run is a slice of the shared instance array, and column 3 of a GLM matrix is the
        // translation, whose x is the depth given to item().
        for (std::size_t i = r.first; i < r.first + r.count; ++i) d.depths.push_back(b.instances()[i].model[3].x);
        out.push_back(d);
    }
    return out;
}

TEST(DrawBatches, OpaqueShapesShareADrawByMeshTextureAndCullingGroupsInTheOrderOfTheirNearestShape) {
    const Texture wood{1, 4, 4}, carpet{2, 4, 4};
    using S = PrimitiveShape;
    // Mesh, texture and culling together make the group. Untextured boxes at 1 and 6 share a draw
    // although other shapes lie between them, while the box at 4 stands alone for its culling.
    // Groups come by their nearest depth, 1, 2, 3, 4, 5, and each lists its shapes from near to
    // far.
    std::vector<DrawItem> opaque{item(S::Box, 9, &wood),
                                 item(S::Sphere, 2),
                                 item(S::Box, 3, &wood),
                                 item(S::Box, 1),
                                 item(S::Box, 5, &carpet),
                                 item(S::Sphere, 7),
                                 item(S::Box, 4, nullptr, FaceCulling::BackOfClockwise),
                                 item(S::Box, 6)};
    std::vector<DrawItem> transparent;
    DrawBatches b;
    b.build(opaque, transparent);
    const std::vector<DrawnRun> expected{
        {S::Box, nullptr, FaceCulling::BackOfCounterClockwise, {1, 6}},
        {S::Sphere, nullptr, FaceCulling::BackOfCounterClockwise, {2, 7}},
        {S::Box, &wood, FaceCulling::BackOfCounterClockwise, {3, 9}},
        {S::Box, nullptr, FaceCulling::BackOfClockwise, {4}},
        {S::Box, &carpet, FaceCulling::BackOfCounterClockwise, {5}},
    };
    EXPECT_EQ(drawn(b), expected);
    EXPECT_EQ(b.opaqueRuns(), expected.size());
}

// An office of models has many more meshes than the primitives: groups past any reserved
// room still get each of their shapes, and only theirs.
TEST(DrawBatches, ManyMeshesEachKeepTheirOwnShapes) {
    constexpr int kMeshes = 100;
    std::vector<DrawItem> opaque;
    // Mesh m is used at depths m and 100 + m, so mesh 7 must end with exactly 7 and 107, and a
    // shape put into a wrong group shows by its number.
    for (int round = 0; round < 2; ++round)
        for (int m = 0; m < kMeshes; ++m) {
            DrawItem d = item(PrimitiveShape::Box, static_cast<float>(round * kMeshes + m));
            d.mesh = m;
            opaque.push_back(d);
        }
    std::vector<DrawItem> transparent;
    DrawBatches b;
    b.build(opaque, transparent);
    ASSERT_EQ(b.runs().size(), static_cast<std::size_t>(kMeshes));
    for (const DrawRun& r : b.runs()) {
        ASSERT_EQ(r.count, 2u) << "mesh " << r.mesh;
        EXPECT_EQ(b.instances()[r.first].model[3].x, static_cast<float>(r.mesh)) << "its nearer shape first";
        EXPECT_EQ(b.instances()[r.first + 1].model[3].x, static_cast<float>(kMeshes + r.mesh));
    }
}

TEST(DrawBatches, SeeThroughShapesKeepTheirFarToNearOrderAndOnlyNeighboursShareADraw) {
    using S = PrimitiveShape;
    const auto glass = [](S shape, float depth) { return item(shape, depth, nullptr, FaceCulling::Off, 0.5f); };
    std::vector<DrawItem> opaque{item(S::Box, 1)};
    // Given out of order on purpose of the check: build must sort them to 9, 8, 7, 3, 2. The
    // cylinder at 9 may not join those at 7, 3 and 2, because the box at 8 has to be blended
    // between them.
    std::vector<DrawItem> transparent{glass(S::Cylinder, 2), glass(S::Box, 8), glass(S::Cylinder, 3),
                                      glass(S::Cylinder, 9), glass(S::Cylinder, 7)};
    DrawBatches b;
    b.build(opaque, transparent);
    const std::vector<DrawnRun> expected{
        {S::Box, nullptr, FaceCulling::BackOfCounterClockwise, {1}},
        {S::Cylinder, nullptr, FaceCulling::Off, {9}},
        {S::Box, nullptr, FaceCulling::Off, {8}},
        {S::Cylinder, nullptr, FaceCulling::Off, {7, 3, 2}},
    };
    EXPECT_EQ(drawn(b), expected);
    // Opaque runs come first, so this count is also the index of the first see-through run.
    EXPECT_EQ(b.opaqueRuns(), 1u);
}

TEST(DrawBatches, AnInstanceCarriesItsColourTexturePlacementEmissionAndTheNormalsOfAStretchedShape) {
    DrawItem stretched = item(PrimitiveShape::Box, 2);
    // The scale is multiplied on the right, so it stretches the box about its own centre and
    // leaves its place at x 2.
    stretched.model = glm::scale(stretched.model, {4, 1, 1});
    stretched.color = {0.1f, 0.2f, 0.3f, 1};
    stretched.uvTransform = {2, 3, 0.25f, 0.5f};
    stretched.emission = 0.75f;
    const DrawInstance d = drawInstance(stretched);
    EXPECT_EQ(d.color, stretched.color);
    EXPECT_EQ(d.uvTransform, stretched.uvTransform);
    EXPECT_EQ(d.emission, 0.75f);
    // A normal along x shrinks by the stretch along x (it is renormalised in the shader).
    EXPECT_FLOAT_EQ(d.normal[0].x, 0.25f);
    EXPECT_FLOAT_EQ(d.normal[1].y, 1.0f);
}

TEST(MergedMesh, BakesEachInstanceIntoWorldSpaceAndWindsEveryTriangleAsItsDrawSeesItsFront) {
    // The list is indexed by mesh number. Only the box's entry is filled, as each item below is a
    // box.
    std::vector<MeshData> shapes(kPrimitiveShapeCount);
    MeshData& tri = shapes[static_cast<std::size_t>(PrimitiveShape::Box)];
    tri.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}}, {{1, 0, 0}, {0, 0, 1}, {1, 0}}, {{0, 1, 0}, {0, 0, 1}, {0, 1}}};
    tri.indices = {0, 1, 2};
    std::vector<DrawItem> opaque{item(PrimitiveShape::Box, 1),
                                 item(PrimitiveShape::Box, 2, nullptr, FaceCulling::BackOfClockwise)};
    std::vector<DrawItem> transparent{item(PrimitiveShape::Box, 3, nullptr, FaceCulling::Off, 0.5f)};
    DrawBatches b;
    b.build(opaque, transparent);
    // The three items differ in culling, so they arrive as three runs. Each adds its three
    // vertices, 9 in all; the two-sided one repeats indices, not vertices.
    const MeshData merged = mergeInstances(b.runs(), b.instances(), shapes);
    ASSERT_EQ(merged.vertices.size(), 9u);
    EXPECT_EQ(merged.vertices[1].position, Vec3(2, 0, 0)) << "the first instance's second corner, moved 1 along x";
    EXPECT_EQ(merged.vertices[3].position, Vec3(2, 0, 0)) << "the second instance's first corner, moved 2";
    const std::vector<std::uint32_t> expected{0, 1, 2, /* turned round */ 3, 5, 4, /* both ways */ 6, 7, 8, 6, 8, 7};
    EXPECT_EQ(merged.indices, expected);
}

}  // namespace
}  // namespace td::test
