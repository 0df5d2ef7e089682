/*
 * Collects faults from the class tables, the scene folder, the built scenes and the registered
 * data checks in one list, and prints them together at the end. The "ok" lines go to standard
 * output as each part passes, the faults to standard error. A missing data folder ends the run at
 * once; after any other fault the remaining checks still run.
 */
#include "app/runner/Check.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/runner/CheckAssetNames.h"
#include "app/runner/CheckModels.h"
#include "app/runner/GameScenes.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneBuilder.h"

namespace td {

namespace fs = std::filesystem;

int runDataCheck(const std::string& dataDir) {
    // Without the folder every check would only say, each in its own words, that it is empty.
    if (std::error_code ec; !fs::is_directory(dataDir, ec)) {
        std::cerr << "twentydays: " << dataDir << ": no such folder\n";
        return 2;
    }
    std::vector<std::string> faults = Registry::get().faults();
    if (faults.empty()) std::cout << "class tables: ok\n";
    std::error_code ec;
    const std::vector<std::string> scenes = gameSceneNames(dataDir, ec);
    if (ec) faults.push_back("cannot read " + (fs::path(dataDir) / "scenes").string() + ": " + ec.message());
    // After a failed listing the names may be incomplete, so none is called missing on top of the
    // read error.
    for (const char* needed : kScenesTheGameLoads)
        if (!ec && std::find(scenes.begin(), scenes.end(), needed) == scenes.end())
            faults.push_back(std::string("scenes/") + needed + ".scene: missing, and the game loads it");
    for (const auto& name : scenes) {
        // Each scene gets its own engine, since checkAssetNames reads the engine's materials and
        // reports them under this scene's name.
        EngineConfig config;
        config.dataDir = dataDir;
        Engine engine(config);
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<SceneError> errors;
        buildScene(engine, name, nullptr, roots, errors);
        for (const auto& e : errors) faults.push_back(e.text());
        // Counted after the build errors went in, so an equal size alone does not mean "ok":
        // errors must be empty too.
        const auto before = faults.size();
        if (errors.empty()) checkAssetNames(engine, roots, name, faults);
        if (errors.empty()) checkModels(dataDir, roots, name, faults);
        if (errors.empty() && faults.size() == before) std::cout << "scene " << name << ": ok\n";
    }
    for (const auto& [name, check] : dataChecks()) {
        const auto before = faults.size();
        check(dataDir, faults);
        if (faults.size() == before) std::cout << name << ": ok\n";
    }
    for (const auto& f : faults) std::cerr << f << '\n';
    if (!faults.empty()) {
        std::cerr << faults.size() << " fault(s) in " << dataDir << '\n';
        return 2;
    }
    return 0;
}

}  // namespace td
