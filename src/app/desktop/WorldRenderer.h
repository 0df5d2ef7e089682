#pragma once
// Draws the 3D world through the main camera: every live MeshRenderer as its primitive with
// its first material (colour, texture with tiling and offset, emission) or as its model
// (read from data/models the first time one is drawn, ModelPieces.h), people and doors by
// their Animator's rig, the words of signs, lit by one sun and a sky-and-floor ambient and
// shaded in the corners of the room the camera is in; rooms the camera is outside of are
// drawn open. Shapes the camera cannot see are skipped; the rest go out as a few instanced
// draws (DrawBatches.h).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/DrawBatches.h"
#include "app/desktop/Figures.h"
#include "app/desktop/Gl.h"
#include "app/desktop/ModelPieces.h"
#include "app/desktop/PrimitiveMeshes.h"
#include "app/desktop/RoomCutaway.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/ViewFrustum.h"
#include "app/desktop/WorldShader.h"
#include "app/desktop/WorldSigns.h"

namespace td {

class Animator;
class Engine;
class GameObject;
class Material;
class MeshRenderer;

class WorldRenderer {
public:
    explicit WorldRenderer(TextureCache& textures) : textures_(textures) {}
    ~WorldRenderer();
    bool init(GlslDialect dialect, std::string& error);
    // The font atlas the words on signs are written with; without one signs stay blank.
    void setFonts(FontAtlas* fonts) { signs_.setFonts(fonts); }
    // Clears to the camera's background (or a neutral grey without a camera) and draws.
    void draw(Engine& engine, Vec2 viewport, float dt);
    // Whether the last frame drawn moves on its own, the world standing still: figures (their
    // idle poses and gaits follow the clock) or a door still swinging.
    bool moving() const;
    // Only clears: the cheapest frame, the baseline of the renderer's benchmark.
    void clearOnly(Vec4 color);
    int drawCalls() const { return drawCalls_; }
    // Shapes the last draw() put through (those the camera could see) and their triangles.
    int shapesDrawn() const { return static_cast<int>(batches_.instances().size()); }
    long trianglesDrawn() const;

    // The benchmark's yardstick: bakes the last draw()'s shapes into one buffer in world
    // space, which drawMerged() then draws through the same camera and shader in one call.
    void mergeLastFrame();
    void drawMerged(Engine& engine, Vec2 viewport);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    static void upload(GpuMesh& m, const MeshData& data, GLuint instances);
    // Makes `data` one of the meshes instances are drawn of.
    MeshId addGpuMesh(MeshData data);
    // A model's pieces as uploaded, with the materials they are drawn with.
    struct ModelDraw {
        MeshId mesh;
        const Material* material;
        Vec4 color;
        float emission;
    };
    struct View {
        Mat4 view, viewProj;
        ViewFrustum frustum;
    };
    // How a shape's surface looks: its colour, texture and placement, its own light.
    struct Surface {
        Vec4 color;
        const Texture* texture = nullptr;
        Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // tiling xy, offset zw
        float emission = 0.0f;
    };
    // The camera's view for this frame (after clearing to its background), or none.
    std::optional<View> beginPass(Engine& engine, Vec2 viewport);
    void collect(GameObject& o, const View& view, float dt);
    void addMesh(GameObject& o, const Mat4& model, const View& view);
    void addModel(GameObject& o, const MeshRenderer& mr, const Mat4& model, const View& view);
    // The pieces of `mr`'s model with its materials, loaded once; null when the model cannot
    // be drawn (said once).
    const std::vector<ModelDraw>* modelDraws(GameObject& o, const MeshRenderer& mr);
    void addPerson(GameObject& o, Animator& a, const View& view, float dt);
    bool mayShow(MeshId mesh, const Mat4& model, const View& view) const;
    // Keeps a shape the camera may see, in the opaque pass or the see-through one. In the
    // opaque pass the far side of a closed shape is always hidden behind its near side and
    // is not drawn at all.
    void add(MeshId mesh, const Mat4& model, const Surface& surface, const View& view);
    void add(PrimitiveShape shape, const Mat4& model, const Surface& surface, const View& view) {
        add(meshOf(shape), model, surface, view);
    }
    Surface surfaceOf(const Material& material, const Vec4& uvRect);
    void submit(const DrawRun& run);
    void setCulling(FaceCulling culling);
    FaceCulling culling_ = FaceCulling::Off;

    TextureCache& textures_;
    WorldShader shader_;
    RoomCutaway rooms_;
    WorldSigns signs_;
    // By MeshId: the primitives, then the models' pieces as they are first drawn.
    std::vector<GpuMesh> meshes_;
    std::vector<MeshData> meshData_;  // what each was made of, for mergeLastFrame()
    std::vector<float> meshRadius_;   // about the local origin
    std::vector<long> meshTriangles_;
    // Read model files by name (null: could not be read), and their draws by name and materials.
    std::unordered_map<std::string, std::unique_ptr<ModelData>> modelFiles_;
    std::unordered_map<std::string, std::vector<ModelDraw>> modelDraws_;
    GLuint instanceVbo_ = 0;
    GpuMesh merged_;
    std::vector<DrawItem> opaque_, transparent_;
    DrawBatches batches_;
    std::vector<FigurePart> parts_;
    std::unordered_map<const Animator*, PersonMotion> people_;
    const Texture* faces_ = nullptr;  // the face atlas people's heads show
    std::unordered_map<const Animator*, DoorMotion> doors_;
    double clock_ = 0.0;
    int drawCalls_ = 0;
};

}  // namespace td
