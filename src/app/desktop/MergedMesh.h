#pragma once
// Drawn shapes baked into one mesh in world space: the yardstick of the renderer's
// benchmark, the same triangles as a frame's draws in a single buffer and a single draw.
// Every triangle is wound counter-clockwise as its draw sees its front, so one culling of
// back faces keeps the same faces the draws keep (a shape drawn from both sides comes twice,
// once each way round).
#include <vector>

#include "app/desktop/DrawBatches.h"
#include "app/desktop/PrimitiveMeshes.h"

namespace td {

// `meshes` by MeshId.
MeshData mergeInstances(const std::vector<DrawRun>& runs, const std::vector<DrawInstance>& instances,
                        const std::vector<MeshData>& meshes);

}  // namespace td
