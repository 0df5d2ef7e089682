// The glTF model reader: a binary model's triangles come out per material with their node's
// transform, baked light and material colours; the shipped models read; every damaged or
// hostile file is one line naming it, never a crash.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ModelFile.h"

namespace td::test {
namespace {

// A .glb of `json` and its binary chunk `bin`, as the format lays them out.
std::string glb(std::string json, std::string bin) {
    while (json.size() % 4) json += ' ';
    while (bin.size() % 4) bin += '\0';
    // Copies the number's bytes as they lie in memory. The format is little-endian, so this helper
    // relies on a little-endian host.
    const auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // Computed after the padding above, since the lengths include it: a 12-byte header, 8 bytes of
    // chunk header and the JSON, then 8 more and the binary data if there is any. A triangle's 54
    // bytes of data count as 56.
    const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(json.size()) + (bin.empty() ? 0 : 8 + bin.size());
    std::string out = "glTF" + u32(2) + u32(total);
    out += u32(static_cast<std::uint32_t>(json.size())) + "JSON" + json;
    // The length is given because the chunk's name ends in a zero byte, at which a plain literal
    // would be cut to three characters.
    if (!bin.empty()) out += u32(static_cast<std::uint32_t>(bin.size())) + std::string("BIN\0", 4) + bin;
    return out;
}

// Copies the elements' memory as it is, so T must be a plain number type such as those used below.
template <class T>
std::string bytesOf(const std::vector<T>& values) {
    std::string out(values.size() * sizeof(T), '\0');
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// One triangle (positions, then colours as normalised bytes, then indices) in material 0,
// on a node moved by (10, 0, 0); `meshExtra` and `accessorFix` bend it into a faulty file.
struct Triangle {
    // The fields are pieces of JSON text and not numbers, so that a test can put in any value or
    // leave a piece out.
    std::string mode = "4";
    std::string positionsCount = "3";
    std::string indicesView = "2";
    // Carries its own trailing comma, so an empty string removes the attribute and still leaves
    // valid JSON. The reader then meets a missing attribute and not a syntax error.
    std::string positionAttribute = "\"POSITION\": 0, ";
    std::string nodes = R"([{"mesh": 0, "translation": [10, 0, 0]}])";

    std::string file() const {
        // Nine floats make 36 bytes, the twelve colour bytes follow at offset 36 and the three
        // 16-bit indices at 48, 54 in all. The bufferViews below repeat these offsets by hand, so
        // a change to the data must be made there too.
        const std::string positions = bytesOf(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
        const std::string colours =
            bytesOf(std::vector<std::uint8_t>{255, 255, 255, 255, 128, 128, 128, 255, 0, 0, 0, 255});
        const std::string indices = bytesOf(std::vector<std::uint16_t>{0, 1, 2});
        const std::string json = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": )" +
                                 nodes + R"(, "meshes": [{"primitives": [{"attributes": {)" + positionAttribute +
                                 R"("COLOR_0": 1}, "indices": 2, "material": 0, "mode": )" + mode + R"(}]}],
            "materials": [{"name": "wood", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 1]},
                           "emissiveFactor": [0, 0.8, 0]}],
            "accessors": [
                {"bufferView": 0, "componentType": 5126, "count": )" +
                                 positionsCount + R"(, "type": "VEC3"},
                {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
                {"bufferView": )" +
                                 indicesView +
                                 R"(, "componentType": 5123, "count": 3, "type": "SCALAR"}],
            "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                            {"buffer": 0, "byteOffset": 36, "byteLength": 12},
                            {"buffer": 0, "byteOffset": 48, "byteLength": 6}],
            "buffers": [{"byteLength": 54}]})";
        // The order of the three blocks must match the offsets in the bufferViews.
        return glb(json, positions + colours + indices);
    }
};

TEST(ModelFile, ATriangleComesOutInItsMaterialMovedByItsNodeWithItsBakedLight) {
    ModelData model;
    std::string error;
    ASSERT_TRUE(readModelBytes(Triangle{}.file(), "tri.glb", model, error)) << error;
    ASSERT_EQ(model.parts.size(), 1u);
    const ModelPart& part = model.parts[0];
    EXPECT_EQ(part.material, "wood");
    EXPECT_EQ(part.color, Vec4(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(part.emission, 0.8f);
    ASSERT_EQ(part.vertices.size(), 3u);
    // The corner (1, 0, 0) moved by the node's (10, 0, 0).
    EXPECT_EQ(part.vertices[1].position, Vec3(11, 0, 0));
    EXPECT_NEAR(part.vertices[1].color.x, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(part.vertices[0].normal, Vec3(0, 1, 0)) << "no NORMAL: facing up";
    EXPECT_EQ(part.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(model.triangles(), 1);
    EXPECT_EQ(model.meshes, 1u);
    EXPECT_EQ(model.materials, 1u);
    EXPECT_EQ(model.skins, 0u);
    // The farthest corner from the origin is (11, 0, 0); the one at (10, 1, 0) lies only about
    // 10.05 away.
    EXPECT_FLOAT_EQ(model.radius(), 11.0f);
}

TEST(ModelFile, AFaultyFileIsOneLineNamingIt) {
    // Starts from a sound triangle and applies one change, so each case has a single fault for the
    // reader to name.
    const auto with = [](auto change) {
        Triangle t;
        change(t);
        return t.file();
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // The changes keep the JSON readable, so the faults lie in what it refers to. For example,
    // 3000 positions of 12 bytes need 36000 bytes from a view of 36. The node that lists itself as
    // a child is caught by the limit on depth.
    const std::vector<Case> cases{
        {"not a model", "hello", "not a binary glTF model"},
        {"empty", "", "not a binary glTF model"},
        {"cut short", Triangle{}.file().substr(0, 40), "not a binary glTF model"},
        {"lines, not triangles", with([](Triangle& t) { t.mode = "1"; }), "not made of triangles"},
        {"no positions", with([](Triangle& t) { t.positionAttribute = ""; }), "no POSITION"},
        {"an accessor past its buffer", with([](Triangle& t) { t.positionsCount = "3000"; }), "past its buffer"},
        {"indices in no view", with([](Triangle& t) { t.indicesView = "9"; }), "bufferView"},
        {"a node that is its own child", with([](Triangle& t) { t.nodes = R"([{"mesh": 0, "children": [0]}])"; }),
         "nested deeper"},
        {"a node of no mesh", with([](Triangle& t) { t.nodes = R"([{"mesh": 4}])"; }), "no mesh 4"},
    };
    for (const Case& c : cases) {
        ModelData model;
        std::string error;
        EXPECT_FALSE(readModelBytes(c.bytes, "bad.glb", model, error)) << c.what;
        EXPECT_EQ(error.rfind("bad.glb: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
        // A failed read must leave no parts behind, even when the fault lies late in the file.
        EXPECT_TRUE(model.parts.empty()) << c.what;
    }
}

TEST(ModelFile, TheShippedModelsReadWithMeshesMaterialsAndBakedLight) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TD_SOURCE_DATA_DIR) + "/models")) {
        if (entry.path().extension() != ".glb") continue;
        ModelData model;
        std::string error;
        ASSERT_TRUE(readModelFile(entry.path().string(), model, error)) << error;
        EXPECT_GT(model.triangles(), 0) << entry.path();
        EXPECT_GT(model.materials, 0u) << entry.path();
        // The light is baked: some corners lie in shade, none is darker than the bake makes them.
        float darkest = 1.0f;
        // Looks at the red channel of every corner. The start value of 1 means that a model
        // without any shade fails the upper bound below.
        for (const ModelPart& p : model.parts)
            for (const ModelVertex& v : p.vertices) darkest = std::min(darkest, v.color.x);
        EXPECT_LT(darkest, 0.95f) << entry.path();
        EXPECT_GE(darkest, 0.4f) << entry.path();
        ++read;
    }
    // Without a minimum count the test would pass on a directory that holds no models.
    EXPECT_GE(read, 10);
}

TEST(ModelFile, AFileThatIsNotThereOrNoFileIsNamed) {
    ModelData model;
    std::string error;
    EXPECT_FALSE(readModelFile("/no/such/model.glb", model, error));
    EXPECT_NE(error.find("/no/such/model.glb"), std::string::npos) << error;
    // /dev/zero opens but never comes to an end, so it has to be refused for its kind before its
    // contents are read.
    EXPECT_FALSE(readModelFile("/dev/zero", model, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace td::test
