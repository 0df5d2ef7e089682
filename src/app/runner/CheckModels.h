#pragma once
// `twentydays --check` for the models a built scene names (MeshRenderer `model`): the name stays
// under data/models, the file is there and is a glTF model with meshes and materials, the
// scene gives it no more materials than it has places for, and it keeps to its triangle
// budget, set per model in data/models/budgets.json (what one piece may cost the frame on a
// software renderer; a model without a budget is a fault too).
#include <memory>
#include <string>
#include <vector>

namespace td {

class GameObject;

inline constexpr const char* kModelBudgetsFile = "models/budgets.json";

void checkModels(const std::string& dataDir, const std::vector<std::unique_ptr<GameObject>>& roots,
                 const std::string& scene, std::vector<std::string>& faults);

}  // namespace td
