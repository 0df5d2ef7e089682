// Faulty text tables: each problem is named with its file, `twentydays --check` lists missing
// and extra identifiers and misspelt labels, and a run refuses broken tables without crashing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

#include "game/dialogue/Languages.h"
#include "platform/DataCheck.h"
#include "services/TextTableFile.h"
#include "services/TextTables.h"
#include "support/TextDataCopy.h"

#include <sys/wait.h>
#include <nlohmann/json.hpp>

namespace td::test {
namespace {

namespace fs = std::filesystem;

TEST(TextTableFile, EachProblemIsNamedWithItsFile) {
    DataCopy data;
    struct Case {
        std::string text;
        std::string problem;
        bool usable;  // the rest of the table is still read
    };
    const Case cases[] = {
        {"{ \"idyes\": \"Ja\", ", "not valid JSON", false},
        {"[\"idyes\"]", "top level is not an object (it is array)", false},
        {"{\"idyes\": \"a\", \"idyes\": \"b\"}", "key 'idyes' appears more than once", false},
        {"{\"idyes\": \"\xff\"}", "not valid JSON", false},
        {"{\"idyes\": 3, \"idno\": \"Nee\"}", "idyes: the text is not a string (it is number)", true},
        {"{\"idyes\": \"  \", \"idno\": \"Nee\"}", "idyes: the text is empty", true},
        {"{\"idyes\": {\"idno\": \"x\", \"idno\": \"y\"}, \"idno\": \"Nee\"}",
         "idyes: the text is not a string (it is object)", true},
        {"{\"idyes\": [\"Ja\"], \"idno\": \"Nee\"}", "idyes: the text is not a string (it is array)", true},
        {"\"idyes\"", "top level is not an object (it is string)", false},
        {"[\"idyes\"] x", "not valid JSON", false},
        {"{\"idyes\": 1, \"idyes\": \"Ja\"}", "key 'idyes' appears more than once", false},
    };
    for (const auto& c : cases) {
        data.write("text/nl.json", c.text);
        TextTable table;
        std::vector<std::string> faults;
        EXPECT_EQ(readTextTable(data.path("text/nl.json"), table, faults), c.usable) << c.text;
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_TRUE(anyFaultHas(faults, data.path("text/nl.json"), c.problem)) << joined(faults);
        if (c.usable) {
            EXPECT_EQ(table.at("idno"), "Nee");
        }
    }
    TextTable table;
    std::vector<std::string> faults;
    EXPECT_FALSE(readTextTable(data.path("text/none.json"), table, faults));
    EXPECT_TRUE(anyFaultHas(faults, "none.json", "cannot be read"));
}

// Several unusable texts are named in the order of their keys, whatever their order in the
// file, and the usable ones around them are all read.
TEST(TextTableFile, UnusableTextsAreNamedInTheOrderOfTheirKeys) {
    DataCopy data;
    data.write("text/nl.json", "{\"idc\": 1, \"ida\": \"A\", \"idb\": \" \", \"idd\": \"D\", \"ida2\": null}");
    TextTable table;
    std::vector<std::string> faults;
    ASSERT_TRUE(readTextTable(data.path("text/nl.json"), table, faults));
    const std::string file = data.path("text/nl.json");
    EXPECT_EQ(faults, (std::vector<std::string>{file + ": ida2: the text is not a string (it is null)",
                                                file + ": idb: the text is empty",
                                                file + ": idc: the text is not a string (it is number)"}));
    EXPECT_EQ(table, (TextTable{{"ida", "A"}, {"idd", "D"}}));
}

TEST(TextCheck, TheShippedTablesAndScenesPass) {
    const auto faults = textCheckFaults(TD_SOURCE_DATA_DIR);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// What a table lacks and holds besides, as --check lists them: each once, in the names' and
// the keys' order, whatever the case of a near miss.
TEST(TextTableFile, GapsAreWhatTheTableLacksAndWhatItHoldsBesides) {
    const std::set<std::string_view> names{"idno", "idyes", "signDesign"};
    struct Case {
        TextTable table;
        std::vector<std::string_view> missing;
        std::vector<std::string_view> stray;
    };
    const Case cases[] = {
        {{}, {"idno", "idyes", "signDesign"}, {}},
        {{{"idno", "Nee"}, {"idyes", "Ja"}, {"signDesign", "Ontwerp"}}, {}, {}},
        {{{"IDYES", "Ja"}, {"idno", "Nee"}, {"zzz", "?"}}, {"idyes", "signDesign"}, {"IDYES", "zzz"}},
    };
    for (const auto& c : cases) {
        const TableGaps gaps = gapsAgainst(c.table, names);
        EXPECT_EQ(gaps.missing, c.missing);
        EXPECT_EQ(gaps.stray, c.stray);
    }
}

TEST(TextCheck, MissingAndExtraIdentifiersStrayTablesAndMisspeltLabelsAreListed) {
    DataCopy data;
    data.edit("ja", "idyes", "");
    data.edit("ko", "", "idbogus");
    data.write("text/jp.json", "{}");
    data.write("text/tr.json", "{ broken");
    data.write("scenes/Labels.scene",
               "object Canvas { comp Canvas { }\n"
               "  object good { comp Rect { }  comp Text { }  comp LocalizedText { textId IDYES } }\n"
               "  object bad { comp Rect { }  comp Text { }  comp LocalizedText { textId idyess } } }\n"
               "object goodSign { comp SignText { textId signDesign } }\n"
               "object badSign { comp SignText { textId signDesing } }\n");
    const auto faults = textCheckFaults(data.dir());
    EXPECT_TRUE(anyFaultHas(faults, "ja.json", "identifier idyes has no text")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "ko.json", "key idbogus names no text identifier")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "jp.json", "no language")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "tr.json", "not valid JSON")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "Labels.scene", "'idyess' names no text identifier")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "badSign", "SignText.textId: 'signDesing' names no text identifier"))
        << joined(faults);
    EXPECT_FALSE(anyFaultHas(faults, "good", "IDYES")) << "letter case does not matter for labels";
    EXPECT_EQ(faults.size(), 6u) << joined(faults);
}

// A text copied from English instead of translated; the few words two languages share ("OK",
// Italian and Spanish "No") stay allowed for those languages only.
TEST(TextCheck, TextsLeftInEnglishAreNamedUnlessTheLanguageSharesTheWord) {
    DataCopy data;
    data.edit("fr", "level5convo3", "");
    data.edit("de", "idno", "");
    data.edit("ko", "idok", "");
    data.write(
        "text/fr.json",
        readWhole(data.path("text/fr.json"))
            .replace(1, 0,
                     "\"level5convo3\": \"Please go to the design department and explain the task to the team.\",\n"));
    data.write("text/de.json", readWhole(data.path("text/de.json")).replace(1, 0, "\"idno\": \"No\",\n"));
    data.write("text/ko.json", readWhole(data.path("text/ko.json")).replace(1, 0, "\"idok\": \"OK\",\n"));
    const auto faults = textCheckFaults(data.dir());
    EXPECT_TRUE(anyFaultHas(faults, "fr.json: level5convo3", "the same text as in English, untranslated"))
        << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "de.json: idno", "untranslated: \"No\"")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "ko.json: idok", "untranslated")) << joined(faults);
    EXPECT_EQ(faults.size(), 3u) << "Italian and Spanish 'No', and 'OK' where it is the word, are no fault\n"
                                 << joined(faults);
}

// The game's own texts are held to the same rule; their names (the brand, each language's
// own name) are the same in every language and pass.
TEST(TextCheck, GameTextsLeftInEnglishAreNamedToo) {
    DataCopy data;
    const std::string it = readWhole(data.path("text/game/it.json"));
    const std::string from = "Ciao, sono Lilly, l'altra nuova sviluppatrice.";
    data.write("text/game/it.json",
               std::string(it).replace(it.find(from), from.size(), "Hi, I'm Lilly, the other new developer."));
    const auto faults = textCheckFaults(data.dir());
    EXPECT_TRUE(anyFaultHas(faults, "game/it.json: level8lilly1", "untranslated")) << joined(faults);
    EXPECT_EQ(faults.size(), 1u) << joined(faults);
}

// Words written into a scene are refused (a placeholder may hold only numbers and signs), and
// every table of the game's own texts carries exactly their names.
TEST(TextCheck, WordsWrittenIntoSceneTextsAndGameTextTablesThatDoNotMatchAreListed) {
    DataCopy data;
    data.write("scenes/Words.scene",
               "object Canvas { comp Canvas { }\n"
               "  object bound { comp Rect { }  comp Text { }  comp LocalizedText { textId adBreakSoon } }\n"
               "  object number { comp Rect { }  comp Text { text \"12%\"; placeholder true } }\n"
               "  object sign { comp Rect { }  comp Text { text \">>\"; placeholder true } }\n"
               "  object literal { comp Rect { }  comp Text { text \"Paused\" } }\n"
               "  object unmarkedNumber { comp Rect { }  comp Text { text \"3\" } }\n"
               "  object wordyPlaceholder { comp Rect { }  comp Text { text \"Day 1\"; placeholder true } }\n"
               "  object japanese { comp Rect { }  comp Text { text \"\xe4\xb8\x80\"; placeholder true } } }\n");
    data.edit("game/ko", "skip", "skipp");
    data.write("text/game/xx.json", "{}");

    const auto faults = textCheckFaults(data.dir());
    EXPECT_TRUE(anyFaultHas(faults, "Words.scene: Canvas/literal: Text.text: 'Paused'", "bind it to a text"))
        << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "Canvas/unmarkedNumber", "placeholder true")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "Canvas/wordyPlaceholder", "placeholder with words")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "Canvas/japanese", "placeholder with words")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "game/ko.json", "game text skip has no text")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "game/ko.json", "key skipp names no game text")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "game/xx.json", "no language")) << joined(faults);
    EXPECT_EQ(faults.size(), 7u) << joined(faults) << "the bound label, the number and the sign pass";
}

// A name is looked up among the identifiers first, then among the game's own texts, in the
// current language with English standing in for a text a table lacks.
TEST(TextTables, GameTextsAreFoundByNameAfterTheIdentifiers) {
    constexpr TextIdentifier ids[] = {{"idyes", 165}};
    constexpr std::string_view own[] = {"skip", "idyes"};
    TextTables texts(ids, {"en", "ja"}, 0, nullptr, own);
    texts.setTable(0, {{"idyes", "Yes"}});
    texts.setTable(1, {{"idyes", "はい"}});
    texts.setGameTable(0, {{"skip", "Skip"}, {"idyes", "never shown"}});
    texts.setGameTable(1, {});
    texts.selectLanguage(1);
    EXPECT_EQ(texts.textOf("SKIP"), "Skip") << "English stands in for a text the table lacks";
    texts.setGameTable(1, {{"skip", "スキップ"}});
    EXPECT_EQ(texts.textOf("skip"), "スキップ");
    EXPECT_EQ(texts.textOf("idyes"), "はい");
    EXPECT_TRUE(texts.knows("Skip"));
    EXPECT_FALSE(texts.knows("skipp"));
    EXPECT_EQ(texts.textOf("skipp"), "");
}

// Runs the game binary; its exit status and what it wrote to stderr.
std::pair<int, std::string> runGame(const std::string& args) {
    const std::string errFile = (fs::temp_directory_path() / ("td-texts-err-" + std::to_string(::getpid()))).string();
    const int status = std::system((std::string(TD_BINARY) + " " + args + " 2>" + errFile + " >/dev/null").c_str());
    std::ifstream in(errFile);
    std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

// A run reads English's table and the saved language's when it starts, and does not start on
// a broken one; a broken table of a language it does not show leaves it alone. The check
// names every broken table.
TEST(TextCheck, ARunWithABrokenTableItShowsStopsWithTheFileAndTheProblemAndCheckAgrees) {
    DataCopy data;
    data.write("text/fr.json", "{\"idyes\": \"Oui\",,}");
    const auto run = [&](const std::string& extra) {
        return runGame("--headless --fresh --start MainMenu --seconds 1 --data " + data.dir() + " --save " +
                       data.path("save") + extra);
    };
    const auto [frenchStatus, frenchErr] = run(" --pref languageset=2");
    EXPECT_EQ(frenchStatus, 2);
    EXPECT_NE(frenchErr.find(data.path("text/fr.json") + ": not valid JSON"), std::string::npos) << frenchErr;
    const auto [englishStatus, englishErr] = run("");
    EXPECT_EQ(englishStatus, 0) << englishErr;

    data.write("text/en.json", "[]");
    const auto [brokenEnglishStatus, brokenEnglishErr] = run(" --pref languageset=3");
    EXPECT_EQ(brokenEnglishStatus, 2);
    EXPECT_NE(brokenEnglishErr.find(data.path("text/en.json") + ": the top level is not an object"), std::string::npos)
        << brokenEnglishErr;

    const auto [checkStatus, checkErr] = runGame("--check --data " + data.dir());
    EXPECT_EQ(checkStatus, 2);
    EXPECT_NE(checkErr.find("fr.json: not valid JSON"), std::string::npos) << checkErr;
    EXPECT_NE(checkErr.find("en.json: the top level is not an object"), std::string::npos) << checkErr;
}

// A language first picked during the run has its table read then; a broken one falls back to
// English and says so in the log, and its faults are kept for whoever reports them.
TEST(TextTables, ALanguagePickedLaterIsReadThenAndABrokenOneFallsBackToEnglish) {
    DataCopy data;
    data.write("text/fr.json", "{\"idyes\": \"Oui\",,}");
    std::vector<std::string> logged;
    TextTables texts(wordIdTable(), languageFileCodes(), kEnglishIndex,
                     [&](std::string_view line) { logged.emplace_back(line); });
    std::vector<std::string> faults;
    texts.load(data.path("text"), faults);
    EXPECT_TRUE(faults.empty()) << joined(faults);
    const std::string english = texts.textOf("idyes");
    ASSERT_FALSE(english.empty());
    data.write("text/de.json", "");  // read when German is first picked: as the file is then
    EXPECT_TRUE(texts.selectLanguage(3));
    EXPECT_TRUE(texts.selectLanguage(1));
    EXPECT_TRUE(texts.selectLanguage(2));
    EXPECT_EQ(texts.textOf("idyes"), english) << "a broken table's lookups fall back to English";
    ASSERT_EQ(texts.takeFaults().size(), 2u);
    EXPECT_TRUE(texts.takeFaults().empty()) << "faults are handed over once";
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& l) {
        return l.find("Localization error: " + data.path("text/fr.json") + ": not valid JSON") == 0;
    })) << joined(logged);
    texts.selectLanguage(2);
    EXPECT_EQ(texts.takeFaults().size(), 0u) << "a table is read once";
}

}  // namespace
}  // namespace td::test
