#include "app/desktop/MergedMesh.h"

namespace td {

MeshData mergeInstances(const std::vector<DrawRun>& runs, const std::vector<DrawInstance>& instances,
                        const std::vector<MeshData>& meshes) {
    MeshData merged;
    for (const DrawRun& run : runs) {
        const MeshData& shape = meshes[static_cast<std::size_t>(run.mesh)];
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            const DrawInstance& d = instances[i];
            const glm::mat3 normal(d.normal[0], d.normal[1], d.normal[2]);
            const auto base = static_cast<std::uint32_t>(merged.vertices.size());
            for (const MeshVertex& v : shape.vertices)
                merged.vertices.push_back({Vec3(d.model * Vec4(v.position, 1.0f)), normal * v.normal, v.uv, v.shade});
            // One face culling for all: every triangle turned to face the way the draw sees
            // it as its front; a shape drawn from both sides gets both windings.
            const bool front = run.culling != FaceCulling::BackOfClockwise,
                       back = run.culling != FaceCulling::BackOfCounterClockwise;
            for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
                const std::uint32_t a = base + shape.indices[t], b = base + shape.indices[t + 1],
                                    c = base + shape.indices[t + 2];
                if (front) merged.indices.insert(merged.indices.end(), {a, b, c});
                if (back) merged.indices.insert(merged.indices.end(), {a, c, b});
            }
        }
    }
    return merged;
}

}  // namespace td
