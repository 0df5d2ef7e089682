/*
 * Finds the scene files whose names begin with a capital, builds each one and hands its objects to
 * a callback. The object visitor runs on top of the scene visitor, which takes its order from the
 * sorted name list. The pointers passed on are borrowed: objects and engine are destroyed before
 * the next scene is built.
 */
#include "app/runner/GameScenes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneBuilder.h"

namespace td {

namespace fs = std::filesystem;

std::vector<std::string> gameSceneNames(const std::string& dataDir, std::error_code& ec) {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / "scenes", ec)) {
        const std::string stem = entry.path().stem().string();
        // The empty test guards stem[0], and the cast is needed because isupper is undefined for a
        // negative char.
        if (entry.path().extension() == ".scene" && !stem.empty() && std::isupper(static_cast<unsigned char>(stem[0])))
            scenes.push_back(stem);
    }
    // A directory is read in no fixed order; sorting makes runs repeatable.
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

namespace {
void visitTree(GameObject& obj, const std::string& fileName,
               const std::function<void(const std::string&, GameObject&)>& visit) {
    // A parent is visited before its children, depth first.
    visit(fileName, obj);
    for (const auto& child : obj.children()) visitTree(*child, fileName, visit);
}
}  // namespace

void visitGameScenes(
    const std::string& dataDir,
    const std::function<void(const std::string& fileName, const std::vector<GameObject*>& roots)>& visit) {
    std::error_code ec;
    for (const auto& name : gameSceneNames(dataDir, ec)) {
        EngineConfig config;
        config.dataDir = dataDir;
        // Declared before `roots`, so the objects are destroyed while their engine still exists.
        Engine engine(config);
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<SceneError> errors;
        if (!buildScene(engine, name, nullptr, roots, errors)) continue;
        std::vector<GameObject*> plain;
        for (const auto& root : roots) plain.push_back(root.get());
        visit(name + ".scene", plain);
    }
}

void visitGameSceneObjects(const std::string& dataDir,
                           const std::function<void(const std::string& fileName, GameObject& obj)>& visit) {
    visitGameScenes(dataDir, [&](const std::string& fileName, const std::vector<GameObject*>& roots) {
        for (GameObject* root : roots) visitTree(*root, fileName, visit);
    });
}

}  // namespace td
