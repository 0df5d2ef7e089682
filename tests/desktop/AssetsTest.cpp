// The desktop's window-free pieces: PNG files, the primitive meshes' shapes and sizes, and the
// icons sprite names ask for.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "app/desktop/IconNames.h"
#include "app/desktop/Png.h"
#include "app/desktop/PrimitiveMeshes.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// The process id in the folder's name keeps test runs going on at the same time out of each
// other's files. A second call with the same name returns the same folder, since
// create_directories accepts one that exists.
fs::path scratchDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("td_desktop_" + name + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(Png, WrittenPixelsReadBackTheSame) {
    RgbaImage image;
    image.width = 3;
    image.height = 2;
    // Six pixels of four bytes, 3 x 2 x 4 = 24. The fourth has alpha 40 and the fifth has colour
    // 250 under alpha 0, so a round trip that multiplied colour by alpha or dropped the colour of
    // unseen pixels would fail.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40, 250, 250, 250, 0, 1, 2, 3, 255};
    const fs::path file = scratchDir("png") / "round.png";
    std::string error;
    ASSERT_TRUE(writePng(file.string(), image, error)) << error;
    RgbaImage back;
    ASSERT_TRUE(readPng(file.string(), back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(Png, AFileThatIsNoPngIsAnErrorNamingIt) {
    const fs::path dir = scratchDir("bad");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before readPng opens the file.
    std::ofstream(dir / "notes.png") << "this is not a picture";
    for (const fs::path& file : {dir / "notes.png", dir / "missing.png"}) {
        RgbaImage out;
        std::string error;
        EXPECT_FALSE(readPng(file.string(), out, error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_TRUE(out.empty());
    }
    // An image without pixels must be refused by the writer too.
    RgbaImage none;
    std::string error;
    EXPECT_FALSE(writePng((dir / "empty.png").string(), none, error));
}

TEST(PrimitiveMeshes, EachShapeHasTheSizeSceneAuthorsExpect) {
    struct Case {
        const char* name;
        Vec3 min, max;
    };
    const std::vector<Case> cases{
        {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},      {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}}, {"capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        PrimitiveShape shape;
        ASSERT_TRUE(primitiveShapeFromName(c.name, shape)) << c.name;
        const MeshData m = makePrimitive(shape);
        ASSERT_FALSE(m.vertices.empty()) << c.name;
        // Each corner starts far beyond the shape on the wrong side, so the first vertex replaces
        // both and an axis with no extent, such as the plane's y, still ends at its true value.
        Vec3 lo{1e9f}, hi{-1e9f};
        for (const MeshVertex& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-3f) << c.name << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 1e-3f) << c.name << " axis " << k;
        }
    }
    PrimitiveShape unused;
    EXPECT_FALSE(primitiveShapeFromName("teapot", unused));
}

// Lighting and any later back-face culling rely on outward normals and counter-clockwise
// triangles seen from outside.
TEST(PrimitiveMeshes, TrianglesFaceOutwardsWithUnitNormals) {
    // The cast from a running number needs the shapes to be numbered from 0 without gaps.
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        const MeshData m = makePrimitive(static_cast<PrimitiveShape>(s));
        ASSERT_EQ(m.indices.size() % 3, 0u);
        int inward = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.vertices.size());
            const MeshVertex& a = m.vertices[m.indices[i]];
            const MeshVertex& b = m.vertices[m.indices[i + 1]];
            const MeshVertex& c = m.vertices[m.indices[i + 2]];
            // Counter-clockwise corners give a cross product that points at the viewer, so its
            // sign against the outward direction tells the winding.
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // With no area the dot products below would be about 0 and count as inward.
            if (glm::length(face) < 1e-9f) continue;  // a sliver at a pole
            const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
            // The other shapes surround the origin, so a triangle's centre also points outwards.
            // The plane passes through the origin, where that direction would lie in the plane
            // itself and give 0, so up is used.
            const Vec3 outward = static_cast<PrimitiveShape>(s) == PrimitiveShape::Plane ? Vec3{0, 1, 0} : centre;
            if (glm::dot(face, outward) <= 0.0f || glm::dot(face, a.normal) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "shape " << s;
        for (const MeshVertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << "shape " << s;
    }
}

TEST(IconNames, SpriteNamesPickTheirIcon) {
    struct Case {
        const char* sprite;
        IconKind icon;
    };
    // Whole words decide, whatever their case: "button" and "one" contain "on" and still get no
    // icon. A switch word wins over the subject, so "soundOff" is SwitchOff and not Sound.
    const std::vector<Case> cases{
        {"soundOff", IconKind::SwitchOff},
        {"sound_on", IconKind::SwitchOn},
        {"MusicOFF", IconKind::SwitchOff},
        {"sound", IconKind::Sound},
        {"pauseBtn", IconKind::Pause},
        {"btn_home", IconKind::Home},
        {"restart2", IconKind::Restart},
        {"lockedLevel", IconKind::Lock},
        {"button", IconKind::None},
        {"one", IconKind::None},
        {"", IconKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(iconFor(c.sprite), c.icon) << c.sprite;
    // A capital or an underscore starts a new word, letters are lowered and digits dropped.
    EXPECT_EQ(nameWords("soundOff_btn2"), (std::vector<std::string>{"sound", "off", "btn"}));
}

}  // namespace
}  // namespace td::test
