// A model on a MeshRenderer is drawn in as few pieces as its materials allow: every part in a
// flat colour is baked into one mesh (the colour times the baked light in its vertices), a
// part the scene gives a texture or its own light, or the model gives light, stays apart.
#include <gtest/gtest.h>

#include "app/desktop/ModelPieces.h"
#include "platform/Engine.h"
#include "platform/Material.h"

namespace td::test {
namespace {

ModelPart part(const char* name, Vec4 color, float shade, float emission = 0.0f) {
    ModelPart p;
    p.material = name;
    p.color = color;
    p.emission = emission;
    for (float x : {0.0f, 1.0f, 0.0f})
        p.vertices.push_back({{x, 0, 0}, {0, 1, 0}, {0, 0}, Vec4(shade, shade, shade, 1)});
    p.indices = {0, 1, 2};
    return p;
}

TEST(ModelPieces, FlatPartsShareOneMeshAndTexturedOrGlowingPartsKeepTheirOwn) {
    Engine engine{EngineConfig{}};
    Material wood(engine, "desk"), dark(engine, "deskdark");
    wood.texture = "office/wood.png";
    dark.color = {0.25f, 0.25f, 0.25f, 1.0f};
    ModelData model;
    model.parts = {part("wood", {0.8f, 0.6f, 0.4f, 1}, 0.5f), part("metal", {0.3f, 0.3f, 0.3f, 1}, 1.0f),
                   part("screen", {0.5f, 0.7f, 0.9f, 1}, 1.0f, 0.8f), part("paper", {1, 1, 0.5f, 1}, 0.5f)};
    const std::vector<ModelPiece> pieces = modelPieces(model, {&wood, &dark});
    ASSERT_EQ(pieces.size(), 3u) << "metal and paper together, the wood and the screen apart";

    const ModelPiece& flat = pieces[0];
    EXPECT_EQ(flat.material, nullptr);
    EXPECT_EQ(flat.color, Vec4(1.0f));
    ASSERT_EQ(flat.mesh.vertices.size(), 6u);
    EXPECT_EQ(flat.mesh.vertices[0].shade, Vec3(0.25f)) << "the scene's colour for the metal, at full light";
    EXPECT_EQ(flat.mesh.vertices[3].shade, Vec3(0.5f, 0.5f, 0.25f)) << "the model's paper colour, in half shade";
    EXPECT_EQ(flat.mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));

    EXPECT_EQ(pieces[1].material, &wood) << "the scene's textured wood";
    EXPECT_EQ(pieces[1].mesh.vertices[0].shade, Vec3(0.5f)) << "its baked light alone: the colour is the material's";
    EXPECT_EQ(pieces[2].material, nullptr);
    EXPECT_FLOAT_EQ(pieces[2].emission, 0.8f) << "the model's own glowing screen";
    EXPECT_EQ(pieces[2].color, Vec4(0.5f, 0.7f, 0.9f, 1));
}

TEST(ModelPieces, AModelOfOneTexturedPartHasNoEmptyFlatPiece) {
    Engine engine{EngineConfig{}};
    Material wood(engine, "desk");
    wood.texture = "office/wood.png";
    ModelData model;
    model.parts = {part("wood", {1, 1, 1, 1}, 1.0f)};
    const std::vector<ModelPiece> pieces = modelPieces(model, {&wood});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].material, &wood);
}

}  // namespace
}  // namespace td::test
