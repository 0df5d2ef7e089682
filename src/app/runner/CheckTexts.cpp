// `twentydays --check` for the texts: every language table readable and carrying exactly the
// game's identifiers, no stray table, and every label in the scenes bound to an identifier
// that exists.
#include <cctype>
#include <filesystem>
#include <set>

#include "game/dialogue/Languages.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
#include "platform/SceneLoader.h"
#include "services/TextTableFile.h"
#include "services/TextTables.h"

namespace td {

namespace {

namespace fs = std::filesystem;

void checkTables(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string textDir = dataDir + "/text";
    std::set<std::string> expected;
    for (const auto& code : languageFileCodes()) {
        const std::string path = textDir + "/" + code + ".json";
        expected.insert(code + ".json");
        TextTable table;
        if (readTextTable(path, table, faults)) compareWithIdentifiers(path, table, wordIdTable(), faults);
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(textDir, ec))
        if (entry.path().extension() == ".json" && !expected.contains(entry.path().filename().string()))
            faults.push_back(entry.path().string() + ": a text table of no language the game offers");
}

// A label whose identifier name is misspelt would show an empty text in every language.
void checkSceneLabels(const std::string& dataDir, std::vector<std::string>& faults) {
    TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / "scenes", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".scene" || stem.empty() || !std::isupper(static_cast<unsigned char>(stem[0])))
            continue;
        EngineConfig config;
        config.dataDir = dataDir;
        Engine engine(config);
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<SceneError> errors;
        if (!buildScene(engine, stem, nullptr, roots, errors)) continue;  // the scene check reports it
        std::function<void(GameObject&)> visit = [&](GameObject& obj) {
            for (const auto& c : obj.components())
                if (auto* label = dynamic_cast<LocalizedText*>(c.get()); label && !names.knows(label->textId))
                    faults.push_back(entry.path().string() + ": " + obj.path() + ": LocalizedText.textId: '" +
                                     label->textId + "' names no text identifier");
            for (const auto& child : obj.children()) visit(*child);
        };
        for (const auto& root : roots) visit(*root);
    }
}

}  // namespace

TD_DATA_CHECK(texts, "texts", [](const std::string& dataDir, std::vector<std::string>& faults) {
    checkTables(dataDir, faults);
    checkSceneLabels(dataDir, faults);
});

}  // namespace td
