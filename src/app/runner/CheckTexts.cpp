// `twentydays --check` for the texts: every language table readable and carrying exactly the
// game's identifiers, every table of the game's own texts carrying exactly their names, no
// stray table, every label in the scenes bound to a text that exists, and no words written
// into a scene's Text that the player would read in English whatever the language.
#include <cctype>
#include <filesystem>
#include <set>

#include "app/runner/GameScenes.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
#include "platform/Ui.h"
#include "services/TextTableFile.h"
#include "services/TextTables.h"

namespace td {

namespace {

namespace fs = std::filesystem;

// `compare` checks one readable table against the names it must carry.
template <typename Compare>
void checkTableDir(const std::string& textDir, Compare compare, std::vector<std::string>& faults) {
    std::set<std::string> expected;
    for (const auto& code : languageFileCodes()) {
        const std::string path = textDir + "/" + code + ".json";
        expected.insert(code + ".json");
        TextTable table;
        if (readTextTable(path, table, faults)) compare(path, table);
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(textDir, ec))
        if (entry.path().extension() == ".json" && !expected.contains(entry.path().filename().string()))
            faults.push_back(entry.path().string() + ": a text table of no language the game offers");
}

void checkTables(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string textDir = dataDir + "/text";
    checkTableDir(textDir, [&](const std::string& path, const TextTable& t) { compareWithIdentifiers(path, t, wordIdTable(), faults); },
                  faults);
    checkTableDir(textDir + "/game", [&](const std::string& path, const TextTable& t) { compareWithGameTexts(path, t, gameTextNames(), faults); },
                  faults);
    // Identifiers are looked up first: a game text of the same name would never be shown.
    const TextTables identifiers(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    for (std::string_view name : gameTextNames())
        if (identifiers.knows(name))
            faults.push_back("game text " + std::string(name) + ": an identifier has that name; the game text is never shown");
}

// Words in a scene's Text are English in every language; a placeholder holds no words.
bool holdsWords(std::string_view text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// A label whose identifier name is misspelt would show an empty text in every language, and a
// Text with words of its own would show them untranslated.
void checkSceneLabels(const std::string& dataDir, std::vector<std::string>& faults) {
    TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr, gameTextNames());
    const fs::path sceneDir = fs::path(dataDir) / "scenes";
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        const std::string where = (sceneDir / fileName).string() + ": " + obj.path() + ": ";
        for (const auto& c : obj.components())
            if (auto* label = dynamic_cast<LocalizedText*>(c.get()); label && !names.knows(label->textId))
                faults.push_back(where + "LocalizedText.textId: '" + label->textId + "' names no text identifier or game text");
        const Text* text = obj.get<Text>();
        if (!text || text->initialText.empty() || obj.get<LocalizedText>()) return;
        if (!text->placeholder)
            faults.push_back(where + "Text.text: '" + text->initialText +
                             "' is written into the scene; bind it to a text (LocalizedText) or mark a stand-in `placeholder true`");
        else if (holdsWords(text->initialText))
            faults.push_back(where + "Text.text: '" + text->initialText + "' is a placeholder with words in it; bind it to a text");
    });
}

}  // namespace

TD_DATA_CHECK(texts, "texts", [](const std::string& dataDir, std::vector<std::string>& faults) {
    checkTables(dataDir, faults);
    checkSceneLabels(dataDir, faults);
});

}  // namespace td
