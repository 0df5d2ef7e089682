// `twentydays --check` for the texts: every language table readable and carrying exactly the
// game's identifiers (and every table of the game's own texts exactly their names), no stray
// table, no text left in English where the language has a word
// of its own, every line that a day moves past on a clock short enough to be typed in time,
// and every label in the scenes bound to an identifier that exists. Empty texts are refused
// by the table reader itself.
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "app/runner/GameScenes.h"
#include "app/runner/TimedLines.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/Utf16Steps.h"
#include "game/level/TourTiming.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
#include "services/TextTableFile.h"
#include "services/TextTables.h"

namespace td {

namespace {

namespace fs = std::filesystem;

// Texts a language rightly writes as English does: the word is the same in both.
struct SharedWithEnglish {
    std::string_view name;
    std::initializer_list<std::string_view> languages;
};

constexpr std::string_view kEnglishCode = "en";

const SharedWithEnglish kSharedWithEnglish[] = {
    {"idok", {"nl", "fr", "de", "it", "ja", "pt"}},  // the button reads "OK"
    {"idno", {"it", "es"}},                          // "No"
};

bool sharesWithEnglish(std::string_view name, std::string_view code) {
    for (const auto& shared : kSharedWithEnglish)
        if (shared.name == name)
            for (std::string_view language : shared.languages)
                if (language == code) return true;
    return false;
}

struct LanguageTable {
    std::string code;
    std::string path;
    TextTable table;
};

// A text copied over from English instead of translated reads as a slip to a player of that
// language.
void checkTranslated(const LanguageTable& language, const TextTable& english, std::vector<std::string>& faults) {
    if (language.code == kEnglishCode) return;
    for (const auto& [name, text] : language.table) {
        const auto it = english.find(name);
        if (it != english.end() && it->second == text && !sharesWithEnglish(name, language.code))
            faults.push_back(language.path + ": " + name + ": the same text as in English, untranslated: \"" + text + "\"");
    }
}

std::string seconds(double s) {
    const long tenths = std::lround(s * 10.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

void checkTimedLines(const LanguageTable& language, std::vector<std::string>& faults) {
    for (const TimedLines& row : timedLines()) {
        const std::size_t most = tour::unitsTypedWithin(row.seconds);
        for (std::string_view name : row.names) {
            const auto it = language.table.find(name);
            if (it == language.table.end()) continue;  // reported as a missing text
            const std::size_t units = utf16Length(it->second);
            if (units > most)
                faults.push_back(language.path + ": " + std::string(name) + ": " + std::to_string(units) +
                                 " UTF-16 units long; at most " + std::to_string(most) + " are typed in the " +
                                 seconds(row.seconds) + " " + std::string(row.deadline) + " on day " +
                                 std::to_string(row.day));
        }
    }
}

using CompareKeys = std::function<void(const std::string& path, const TextTable&, std::vector<std::string>& faults)>;

// Every language's table in `dir`, each compared with the names it must carry; a table that
// cannot be read is reported and left out. A table of no language is reported too.
std::vector<LanguageTable> readLanguageTables(const std::string& dir, const CompareKeys& compare,
                                              std::vector<std::string>& faults) {
    std::set<std::string> expected;
    std::vector<LanguageTable> languages;
    for (const auto& code : languageFileCodes()) {
        LanguageTable language{code, dir + "/" + code + ".json", {}};
        expected.insert(code + ".json");
        if (!readTextTable(language.path, language.table, faults)) continue;
        compare(language.path, language.table, faults);
        languages.push_back(std::move(language));
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json" && !expected.contains(entry.path().filename().string()))
            faults.push_back(entry.path().string() + ": a text table of no language the game offers");
    return languages;
}

void checkLanguages(const std::vector<LanguageTable>& languages, std::vector<std::string>& faults) {
    const LanguageTable* english = nullptr;
    for (const auto& language : languages)
        if (language.code == kEnglishCode) english = &language;
    for (const auto& language : languages) {
        if (english) checkTranslated(language, english->table, faults);
        checkTimedLines(language, faults);
    }
}

void checkTables(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string textDir = dataDir + "/text";
    checkLanguages(readLanguageTables(textDir,
                                      [](const std::string& path, const TextTable& table, std::vector<std::string>& f) {
                                          compareWithIdentifiers(path, table, wordIdTable(), f);
                                      },
                                      faults),
                   faults);
    checkLanguages(readLanguageTables(textDir + "/" + std::string(kGameTextDir),
                                      [](const std::string& path, const TextTable& table, std::vector<std::string>& f) {
                                          compareWithGameTextNames(path, table, gameTextNames(), f);
                                      },
                                      faults),
                   faults);
}

// A label whose identifier name is misspelt would show an empty text in every language.
void checkSceneLabels(const std::string& dataDir, std::vector<std::string>& faults) {
    TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    names.addGameTexts(gameTextNames());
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
