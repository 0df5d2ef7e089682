#include "app/runner/Check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"

namespace td {

namespace fs = std::filesystem;

int runDataCheck(const std::string& dataDir) {
    std::vector<std::string> faults;
    std::vector<std::string> scenes;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / "scenes", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".scene" && !stem.empty() && std::isupper(static_cast<unsigned char>(stem[0])))
            scenes.push_back(stem);
    }
    if (ec) faults.push_back("cannot read " + (fs::path(dataDir) / "scenes").string() + ": " + ec.message());
    std::sort(scenes.begin(), scenes.end());
    for (const auto& name : scenes) {
        EngineConfig config;
        config.dataDir = dataDir;
        Engine engine(config);
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<SceneError> errors;
        buildScene(engine, name, nullptr, roots, errors);
        for (const auto& e : errors) faults.push_back(e.text());
        if (errors.empty()) std::cout << "scene " << name << ": ok\n";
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
