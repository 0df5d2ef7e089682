/*
 * Walks a scene's object tree and, for each MeshRenderer with a model name, checks the name, the
 * model file and the number of materials, adding what it finds to `faults`. checkModels makes one
 * ModelChecker per call; its visit passes objects to check, which gets the model from load. load
 * keeps the models and the budget table, so a file's faults come once per call, while a bad name
 * or too many materials is reported for each object.
 */
#include "app/runner/CheckModels.h"

#include <map>
#include <set>

#include "platform/DataPath.h"
#include "platform/GameObject.h"
#include "platform/JsonText.h"
#include "platform/MeshRenderer.h"
#include "platform/ModelFile.h"

namespace td {

namespace {

// The budgets by model name; a fault (and no budgets) when the file is unreadable or not a
// table of whole numbers.
std::map<std::string, long> readBudgets(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string path = dataDir + "/" + kModelBudgetsFile;
    std::string text, error;
    nlohmann::json doc;
    if (!readRegularFile(path, kMaxJsonFileBytes, text, error) || !parseJsonText(text, path, doc, error)) {
        faults.push_back(error);
        return {};
    }
    std::map<std::string, long> budgets;
    // Anything but an object gets this one fault; the loop then runs over an empty object and the
    // table stays empty.
    if (!doc.is_object()) faults.push_back(path + ": not a table of models and their triangle budgets");
    for (const auto& [name, value] : doc.is_object() ? doc.items() : nlohmann::json::object().items()) {
        // 1200 is kept, while 1200.0, "1200" and 0 are faults and leave the name without a budget,
        // so load reports a model of that name as well.
        if (value.is_number_integer() && value.get<long>() > 0)
            budgets[name] = value.get<long>();
        else
            faults.push_back(path + ": " + shownKey(name) +
                             ": the budget must be a whole number of triangles over 0, not " + shownValue(value));
    }
    return budgets;
}

class ModelChecker {
public:
    ModelChecker(const std::string& dataDir, const std::string& scene, std::vector<std::string>& faults)
        : dataDir_(dataDir), scene_(scene), faults_(faults) {}

    void visit(const GameObject& object) {
        if (const auto* mr = object.get<MeshRenderer>(); mr && !mr->model.empty()) check(object, *mr);
        for (const auto& child : object.children()) visit(*child);
    }

private:
    // Ends inside an open quote: the caller adds the model's name and the closing quote.
    std::string where(const GameObject& object) const {
        return "scenes/" + scene_ + ".scene: object '" + object.path() + "': model \"";
    }

    void check(const GameObject& object, const MeshRenderer& mr) {
        const std::string& name = mr.model;
        if (!staysBelowFolder(name)) {
            faults_.push_back(where(object) + name + "\" must name a file under models/");
            return;
        }
        const ModelData* model = load(object, name);
        if (!model) return;
        // Three materials for a model of two parts are a fault; one material for two parts is not.
        if (mr.materials.size() > model->parts.size())
            faults_.push_back(where(object) + name + "\": " + std::to_string(mr.materials.size()) +
                              " materials given for a model of " + std::to_string(model->parts.size()));
    }

    // The model's file read once per scene; null (and a fault, once) when it cannot be drawn.
    const ModelData* load(const GameObject& object, const std::string& name) {
        if (const auto found = models_.find(name); found != models_.end()) return found->second.get();
        // The empty slot goes in before the file is read, so a model that fails stays null and
        // later objects naming it neither read nor report it again.
        auto& slot = models_[name];
        // Read at the first model, so a scene without models needs no budgets file; the flag is
        // set even when reading fails, which keeps that fault to one.
        if (!budgetsRead_) budgets_ = readBudgets(dataDir_, faults_), budgetsRead_ = true;
        std::string error;
        auto model = std::make_unique<ModelData>();
        if (!readModelFile(dataDir_ + "/models/" + name, *model, error)) {
            faults_.push_back(where(object) + name + "\": " + error);
            return nullptr;
        }
        const std::string says = where(object) + name + "\": ";
        if (model->meshes == 0 || model->triangles() == 0) faults_.push_back(says + "has no mesh to draw");
        if (model->materials == 0) faults_.push_back(says + "has no material");
        const auto budget = budgets_.find(name);
        if (budget == budgets_.end())
            faults_.push_back(says + "has no triangle budget in " + kModelBudgetsFile);
        else if (model->triangles() > budget->second)
            faults_.push_back(says + std::to_string(model->triangles()) + " triangles, over its budget of " +
                              std::to_string(budget->second));
        slot = std::move(model);
        return slot.get();
    }

    // References to checkModels' arguments, so a checker must not outlive that call.
    const std::string& dataDir_;
    const std::string& scene_;
    std::vector<std::string>& faults_;
    std::map<std::string, std::unique_ptr<ModelData>> models_;
    std::map<std::string, long> budgets_;
    bool budgetsRead_ = false;
};

}  // namespace

void checkModels(const std::string& dataDir, const std::vector<std::unique_ptr<GameObject>>& roots,
                 const std::string& scene, std::vector<std::string>& faults) {
    ModelChecker checker(dataDir, scene, faults);
    for (const auto& root : roots) checker.visit(*root);
}

}  // namespace td
