/*
 * Sorts a model's parts into pieces to draw. Parts that flat() accepts are appended to one shared
 * mesh with their colour multiplied into the vertices; each other part gets a piece that carries
 * its colour and emission beside the mesh.
 */
#include "app/desktop/ModelPieces.h"

#include "platform/Material.h"

namespace td {

namespace {

void append(MeshData& mesh, const ModelPart& part, Vec3 tint) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ModelVertex& v : part.vertices)
        mesh.vertices.push_back({v.position, v.normal, v.uv, Vec3(v.color) * tint});
    // Part indices count from the part's own first vertex, so `base`, taken before the vertices
    // are added, shifts them to their place in the shared mesh.
    for (std::uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

// A part the flat mesh can carry: one colour, opaque, no texture, no light of its own.
bool flat(const Material* m, const ModelPart& part) {
    if (!m) return part.emission <= 0.0f && part.color.w >= 0.999f;
    return m->texture.empty() && m->emission <= 0.0f && m->color.w >= 0.999f;
}

}  // namespace

std::vector<ModelPiece> modelPieces(const ModelData& model, const std::vector<const Material*>& materials) {
    std::vector<ModelPiece> pieces(1);  // the flat colours first
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const Material* m = i < materials.size() ? materials[i] : nullptr;
        if (flat(m, part)) {
            append(pieces.front().mesh, part, Vec3(m ? m->color : part.color));
            continue;
        }
        ModelPiece piece;
        // Borrowed, not owned: the material must outlive the piece.
        piece.material = m;
        piece.color = m ? m->color : part.color;
        piece.emission = m ? m->emission : part.emission;
        append(piece.mesh, part, Vec3(1.0f));
        pieces.push_back(std::move(piece));
    }
    // Without a flat part the reserved first piece would be an empty draw. It can go only now,
    // since the loop reaches it through front().
    if (pieces.front().mesh.indices.empty()) pieces.erase(pieces.begin());
    return pieces;
}

}  // namespace td
