#pragma once
// The world's shapes of one frame gathered into few draw calls: every shape of one mesh, one
// texture and one face culling goes into one instanced draw, each instance carrying its own
// matrices, colour, texture placement and emission. A software renderer pays per draw call
// as much as for a few hundred triangles, and an office is hundreds of small boxes.
//
// Opaque shapes are drawn nearest first (the depth test then skips the pixels they hide):
// each group in the order of its nearest shape, its shapes near to far. See-through shapes
// keep their far-to-near order exactly: only neighbours in that order share a draw.
#include <cstddef>
#include <vector>

#include "app/desktop/PrimitiveMeshes.h"
#include "platform/Math.h"

namespace td {

struct Texture;

enum class FaceCulling { Off, BackOfCounterClockwise, BackOfClockwise };

// Which of the renderer's meshes a shape is: the primitives first, in their enum's order,
// then the pieces of the models it has loaded.
using MeshId = int;
inline MeshId meshOf(PrimitiveShape shape) { return static_cast<MeshId>(shape); }

struct DrawItem {
    MeshId mesh;
    Mat4 model;
    Vec4 color;
    const Texture* texture;
    Vec4 uvTransform;  // tiling xy, offset zw
    float depth;       // view distance
    FaceCulling culling;
    float emission = 0.0f;  // the surface's own light, 0 to 1
};

// What one instance of a draw reads, laid out as the shader's per-instance attributes.
struct DrawInstance {
    Mat4 model;
    Vec3 normal[3];  // the columns of the inverse transpose of the model's linear part
    Vec4 color;
    Vec4 uvTransform;
    float emission;
};

// One draw call: `count` instances of `mesh` from `first` on.
struct DrawRun {
    MeshId mesh;
    const Texture* texture;
    FaceCulling culling;
    std::size_t first;
    std::size_t count;
};

class DrawBatches {
public:
    // Sorts both lists as they are drawn and fills the runs and their instances, opaque runs
    // first. Reuses its storage from frame to frame.
    void build(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);
    const std::vector<DrawRun>& runs() const { return runs_; }
    const std::vector<DrawInstance>& instances() const { return instances_; }
    // The runs before this index are opaque.
    std::size_t opaqueRuns() const { return opaqueRuns_; }

private:
    void append(const DrawItem& item);

    std::vector<DrawRun> runs_;
    std::vector<DrawInstance> instances_;
    std::vector<std::size_t> groupOf_, groupStart_;
    std::vector<const DrawItem*> ordered_;
    std::size_t opaqueRuns_ = 0;
};

DrawInstance drawInstance(const DrawItem& item);

}  // namespace td
