#pragma once
// Draws the 3D world through the main camera: every live MeshRenderer as its primitive with
// its first material (colour, texture with tiling and offset), people and doors by their
// Animator's rig, lit by one sun and a sky-and-floor ambient.
#include <array>
#include <unordered_map>
#include <vector>

#include "app/desktop/Figures.h"
#include "app/desktop/Gl.h"
#include "app/desktop/PrimitiveMeshes.h"
#include "app/desktop/RoomCutaway.h"
#include "app/desktop/Shader.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/WorldShader.h"
#include "app/desktop/WorldSigns.h"

namespace td {

class Animator;
class Engine;
class GameObject;
class Material;

class WorldRenderer {
public:
    explicit WorldRenderer(TextureCache& textures) : textures_(textures) {}
    ~WorldRenderer();
    bool init(GlslDialect dialect, std::string& error);
    // The font atlas the words on signs are written with; without one signs stay blank.
    void setFonts(FontAtlas* fonts) { signs_.setFonts(fonts); }
    // Clears to the camera's background (or a neutral grey without a camera) and draws.
    void draw(Engine& engine, Vec2 viewport, float dt);
    // Only clears: the cheapest frame, the baseline of the renderer's benchmark.
    void clearOnly(Vec4 color);
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct DrawItem {
        PrimitiveShape shape;
        Mat4 model;
        Vec4 color;
        const Texture* texture;
        Vec4 uvTransform;  // tiling xy, offset zw
        float depth;       // view distance, for sorting see-through things
        float emission = 0.0f;
    };
    void collect(GameObject& o, const Mat4& view, float dt);
    void addMesh(GameObject& o, const Mat4& model, const Mat4& view);
    void addPerson(GameObject& o, Animator& a, const Mat4& view, float dt);
    // `solid`: an opaque pass, where the far side of a closed shape is always hidden behind
    // its near side and is not drawn at all.
    void submit(const DrawItem& item, bool solid);
    enum class Culling { Off, BackOfCounterClockwise, BackOfClockwise };
    void setCulling(Culling culling);
    Culling culling_ = Culling::Off;

    TextureCache& textures_;
    WorldShader shader_;
    RoomCutaway rooms_;
    WorldSigns signs_;
    std::array<GpuMesh, kPrimitiveShapeCount> meshes_{};
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<FigurePart> parts_;
    std::unordered_map<const Animator*, PersonMotion> people_;
    std::unordered_map<const Animator*, DoorMotion> doors_;
    double clock_ = 0.0;
    int drawCalls_ = 0;
};

}  // namespace td
