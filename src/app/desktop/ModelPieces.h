#pragma once
// A model (platform/ModelFile.h) as the world renderer draws it on one MeshRenderer: the parts
// that show a flat colour are baked into one mesh, their colour and baked light in the
// vertices, so the whole piece of furniture costs one instanced draw; a part whose material
// the scene gives a texture or its own light stays a mesh of its own, drawn with that
// material as a shape is.
#include <vector>

#include "app/desktop/PrimitiveMeshes.h"
#include "platform/ModelFile.h"

namespace td {

class Material;

struct ModelPiece {
    MeshData mesh;
    // The scene's material the piece is drawn with (its texture, tiling and offset, own
    // light), or null for the baked flat colours.
    const Material* material = nullptr;
    Vec4 color{1.0f};       // without a material: the instance's colour (white: the vertices' own)
    float emission = 0.0f;  // the model's own light of the part, without a material
};

// `materials[i]` (null or missing: the model's own) stands in for the model's part i.
std::vector<ModelPiece> modelPieces(const ModelData& model, const std::vector<const Material*>& materials);

}  // namespace td
