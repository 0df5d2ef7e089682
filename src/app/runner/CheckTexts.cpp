// `twentydays --check` for the texts: every language table readable and carrying exactly the
// game's identifiers, no stray table, and every label in the scenes bound to an identifier
// that exists.
#include <filesystem>
#include <set>

#include "app/runner/GameScenes.h"
#include "game/dialogue/Languages.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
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
    const fs::path sceneDir = fs::path(dataDir) / "scenes";
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        for (const auto& c : obj.components())
            if (auto* label = dynamic_cast<LocalizedText*>(c.get()); label && !names.knows(label->textId))
                faults.push_back((sceneDir / fileName).string() + ": " + obj.path() + ": LocalizedText.textId: '" +
                                 label->textId + "' names no text identifier");
    });
}

}  // namespace

TD_DATA_CHECK(texts, "texts", [](const std::string& dataDir, std::vector<std::string>& faults) {
    checkTables(dataDir, faults);
    checkSceneLabels(dataDir, faults);
});

}  // namespace td
