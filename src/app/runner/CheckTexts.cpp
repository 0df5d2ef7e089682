// `twentydays --check` for the texts: every language table readable and carrying exactly the
// game's identifiers, every table of the game's own texts carrying exactly their names, no
// stray table, no text left in English where the language has words of its own, every line
// that a day moves past on a clock short enough to be typed in time in every language, each
// language's typography (TextTypography.h) and glossary (TextGlossary.h), every label in the
// scenes bound to a text that exists, and no words written into a scene's Text that the player
// would read in English whatever the language. Empty texts are refused by the table reader itself.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "app/runner/GameScenes.h"
#include "app/runner/TextGlossary.h"
#include "app/runner/TextTypography.h"
#include "app/runner/TimedLines.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/TourTiming.h"
#include "game/dialogue/Utf16Steps.h"
#include "game/dialogue/WordIDs.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
#include "platform/SignText.h"
#include "platform/Ui.h"
#include "services/TextTableFile.h"
#include "services/TextTables.h"

namespace td {

namespace {

namespace fs = std::filesystem;

struct LanguageTable {
    std::string code;
    std::string path;
    TextTable table;
};

// A text for an identifier nothing shows is a translator's work for no player.
TextTable withoutRetired(const std::string& path, const TextTable& table, std::vector<std::string>& faults) {
    TextTable shown;
    for (const auto& [name, text] : table)
        if (isRetiredWordId(name))
            faults.push_back(path + ": key " + name +
                             " is a retired identifier: nothing shows it (day 1's tour speaks six closing lines)");
        else
            shown.emplace(name, text);
    return shown;
}

// `compare` checks one readable table against the names it must carry; the readable tables
// are returned for the checks of their texts.
template <typename Compare>
std::vector<LanguageTable> checkTableDir(const std::string& textDir, Compare compare,
                                         std::vector<std::string>& faults) {
    std::set<std::string> expected;
    std::vector<LanguageTable> languages;
    for (const auto& code : languageFileCodes()) {
        LanguageTable language{code, textDir + "/" + code + ".json", {}};
        expected.insert(code + ".json");
        if (!readTextTable(language.path, language.table, faults)) continue;
        compare(language.path, language.table);
        languages.push_back(std::move(language));
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(textDir, ec))
        if (entry.path().extension() == ".json" && !expected.contains(entry.path().filename().string()))
            faults.push_back(entry.path().string() + ": a text table of no language the game offers");
    return languages;
}

constexpr std::string_view kEnglishCode = "en";

// Texts a language rightly writes as English does: the word is the same in both, or it is a
// name (the brand, each language's own name for itself). No languages listed: every one.
struct SharedWithEnglish {
    std::string_view name;
    std::initializer_list<std::string_view> languages;
};

const SharedWithEnglish kSharedWithEnglish[] = {
    {"idok", {"nl", "fr", "de", "it", "pt"}},  // the button reads "OK"
    {"idno", {"it", "es"}},                    // "No"
    {"gameTitle", {}},
    {"languageDutch", {}},
    {"languageEnglish", {}},
    {"languageFrench", {}},
    {"languageGerman", {}},
    {"languageItalian", {}},
    {"languageJapanese", {}},
    {"languageKorean", {}},
    {"languagePortuguese", {}},
    {"languageSpanish", {}},
    {"languageTurkish", {}},
    // the newcomers' names, written alike in every Latin script
    {"speakerJack", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerFreya", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerHarry", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerLilly", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerSophie", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"signDesign", {"de", "fr", "it", "nl", "pt"}},  // the department's sign
    {"speakerDesigner", {"fr", "it", "pt"}},         // her job title, as their texts call her
    // the ending's credits for the designers (the story's and those the player may hire in
    // their place): a name and the sign's word for their team
    {"creditJack", {"de", "fr", "it", "nl", "pt"}},
    {"creditFreya", {"de", "fr", "it", "nl", "pt"}},
    {"creditSophie", {"de", "fr", "it", "nl", "pt"}},
    {"creditOliver", {"de", "fr", "it", "nl", "pt"}},
    {"creditLucas", {"de", "fr", "it", "nl", "pt"}},
    {"speakerOliver", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerLucas", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerBen", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"speakerNoah", {"nl", "fr", "de", "it", "pt", "es", "tr"}},
    {"signMarketing", {"de", "es", "fr", "it", "nl", "pt"}},
    {"signReception", {"it"}},
};

bool sharesWithEnglish(std::string_view name, std::string_view code) {
    for (const auto& shared : kSharedWithEnglish)
        if (shared.name == name) {
            if (shared.languages.size() == 0) return true;
            for (std::string_view language : shared.languages)
                if (language == code) return true;
        }
    return false;
}

// A text copied over from English instead of translated reads as a slip to a player of that
// language.
void checkTranslated(const LanguageTable& language, const TextTable& english, std::vector<std::string>& faults) {
    if (language.code == kEnglishCode) return;
    for (const auto& [name, text] : language.table) {
        const auto it = english.find(name);
        if (it != english.end() && it->second == text && !sharesWithEnglish(name, language.code))
            faults.push_back(language.path + ": " + name + ": the same text as in English, untranslated: \"" + text +
                             "\"");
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

// Each language's typography (TextTypography.h), the ellipsis as the rest of the table writes it.
void checkTypography(const LanguageTable& language, std::vector<std::string>& faults) {
    const bool usesEllipsisSign = std::any_of(language.table.begin(), language.table.end(), [](const auto& entry) {
        return entry.second.find("\u2026") != std::string::npos;
    });
    for (const auto& [name, text] : language.table)
        for (const std::string& fault : typographyFaults(language.code, text, usesEllipsisSign))
            faults.push_back(language.path + ": " + name + ": " + fault + ": \"" + text + "\"");
}

using Glossaries = std::map<std::string, Glossary, std::less<>>;

// Every language has its glossary, and no glossary is of a language the game does not offer.
Glossaries readGlossaries(const std::string& dir, std::vector<std::string>& faults) {
    Glossaries glossaries;
    std::set<std::string> expected;
    for (const auto& code : languageFileCodes()) {
        const std::string path = dir + "/" + code + ".json";
        expected.insert(code + ".json");
        if (Glossary glossary; readGlossary(path, code, glossary, faults))
            glossaries.emplace(code, std::move(glossary));
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (!expected.contains(entry.path().filename().string()))
            faults.push_back(entry.path().string() + ": a glossary of no language the game offers");
    return glossaries;
}

// A term written another way than the glossary's one rendering reads as a second thing.
void checkGlossary(const LanguageTable& language, const Glossaries& glossaries, std::vector<std::string>& faults) {
    const auto it = glossaries.find(language.code);
    if (it == glossaries.end()) return;  // its fault is reported already
    for (const auto& [name, text] : language.table)
        for (const std::string& fault : glossaryFaults(it->second, text))
            faults.push_back(language.path + ": " + name + ": " + fault + ": \"" + text + "\"");
}

void checkTexts(const std::vector<LanguageTable>& languages, const Glossaries& glossaries,
                std::vector<std::string>& faults) {
    const LanguageTable* english = nullptr;
    for (const auto& language : languages)
        if (language.code == kEnglishCode) english = &language;
    for (const auto& language : languages) {
        if (english) checkTranslated(language, english->table, faults);
        checkTimedLines(language, faults);
        checkTypography(language, faults);
        checkGlossary(language, glossaries, faults);
    }
}

void checkTables(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string textDir = dataDir + "/text";
    const Glossaries glossaries = readGlossaries(textDir + "/glossary", faults);
    checkTexts(checkTableDir(
                   textDir,
                   [&](const std::string& path, const TextTable& t) {
                       compareWithIdentifiers(path, withoutRetired(path, t, faults), shownWordIds(), faults);
                   },
                   faults),
               glossaries, faults);
    checkTexts(checkTableDir(
                   textDir + "/game",
                   [&](const std::string& path, const TextTable& t) {
                       compareWithGameTexts(path, t, gameTextNames(), faults);
                   },
                   faults),
               glossaries, faults);
    // Identifiers are looked up first: a game text of the same name would never be shown.
    const TextTables identifiers(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    for (std::string_view name : gameTextNames())
        if (identifiers.knows(name))
            faults.push_back("game text " + std::string(name) +
                             ": an identifier has that name; the game text is never shown");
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
    TextTables names(shownWordIds(), languageFileCodes(), kEnglishIndex, nullptr, gameTextNames());
    const fs::path sceneDir = fs::path(dataDir) / "scenes";
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        const std::string where = (sceneDir / fileName).string() + ": " + obj.path() + ": ";
        for (const auto& c : obj.components())
            if (auto* label = dynamic_cast<LocalizedText*>(c.get()); label && !names.knows(label->textId))
                faults.push_back(where + "LocalizedText.textId: '" + label->textId +
                                 "' names no text identifier or game text");
            else if (auto* sign = dynamic_cast<SignText*>(c.get()); sign && !names.knows(sign->textId))
                faults.push_back(where + "SignText.textId: '" + sign->textId +
                                 "' names no text identifier or game text");
        const Text* text = obj.get<Text>();
        if (!text || text->initialText.empty() || obj.get<LocalizedText>()) return;
        if (!text->placeholder)
            faults.push_back(
                where + "Text.text: '" + text->initialText +
                "' is written into the scene; bind it to a text (LocalizedText) or mark a stand-in `placeholder true`");
        else if (holdsWords(text->initialText))
            faults.push_back(where + "Text.text: '" + text->initialText +
                             "' is a placeholder with words in it; bind it to a text");
    });
}

}  // namespace

TD_DATA_CHECK(texts, "texts", [](const std::string& dataDir, std::vector<std::string>& faults) {
    checkTables(dataDir, faults);
    checkSceneLabels(dataDir, faults);
});

}  // namespace td
