// Each language's glossary (data/text/glossary/CODE.json) gives a term of the game one
// rendering; `twentydays --check` names a text that uses another one, and a glossary it cannot
// use.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TextDataCopy.h"

namespace td::test {
namespace {

// Puts drifted texts or broken glossaries into a copy of the game's data, runs the text check on
// it and compares the faults reported. The copy has to be changed before textCheckFaults reads it.
// Each expected fault is looked up by the place it names and the problem it states, and the number
// of faults is compared too, so an extra complaint fails a test just as a missing one does. A
// drift row whose says is empty expects no glossary fault for its text.
struct DriftCase {
    const char* table;
    const char* name;
    const char* text;  // the rendering that drifted back in
    const char* says;
};

// The drift the glossaries were made for, each put back into one text.
const DriftCase kDrift[] = {
    {"text/pt.json", "Level1End3", "Este é o controle de qualidade. Acham os bugs antes dos jogadores.",
     "'controle de qualidade' is another rendering of the glossary term 'quality assurance', which this "
     "language writes 'Garantia de qualidade'"},
    {"text/pt.json", "level19convo1", "Bom dia, pessoal! Hoje a Maya, nossa nova analista de testes, começa.",
     "'analista de teste' is another rendering of the glossary term 'tester'"},
    {"text/game/pt.json", "speakerDesigner", "Designer gráfica", "glossary term 'designer'"},
    {"text/pt.json", "level4obj", "Entregue uma ficha de candidatura a cada candidato.",
     "glossary term 'application form', which this language writes 'formulário de candidatura'"},
    {"text/game/fr.json", "speakerDesigner", "Graphiste",
     "'graphiste' is another rendering of the glossary term 'designer'"},
    {"text/fr.json", "level4obj", "Remettez une fiche de candidature à chaque candidat.",
     "glossary term 'application form'"},
    {"text/game/it.json", "speakerDesigner", "Grafica",
     "'grafica' is another rendering of the glossary term 'designer'"},
    {"text/fr.json", "level17convo3", "Il nous faut un testeur de plus. Kwaliteitsborging\u00a0!",
     ""},  // nl's term in fr
    {"text/nl.json", "Level1End3", "Dit is de kwaliteitsborging. Zij vinden bugs vóór onze spelers.",
     "glossary term 'quality assurance', which this language writes 'Kwaliteitscontrole'"},
    {"text/nl.json", "level5convo3", "Ga naar de ontwerpafdeling en leg het team de opdracht uit.",
     "glossary term 'design'"},
    {"text/ja.json", "Level1End2", "こちらは開発部。プログラマーたちが、ゲームに仕上げるんだ。",
     "'プログラマー' is another rendering of the glossary term 'developer', which this language writes '開発者'"},
    {"text/ja.json", "day4start", "4日目：デザイナーの応募者",
     "glossary term 'day', which this language writes '勤務日N'"},
    {"text/ko.json", "day4start", "4일차: 디자이너 지원자",
     "glossary term 'day', which this language writes '근무일 N'"},
};

TEST(GlossaryCheck, ATextUsingAnotherRenderingOfATermIsNamedWithTheTermAndItsOneRendering) {
    DataCopy data;
    std::size_t expected = 0;
    // One copy can take all the rows because each changes a different text; two rows for the same
    // table and name would overwrite each other and upset the count.
    for (const auto& c : kDrift) data.setText(c.table, c.name, c.text);
    const auto faults = textCheckFaults(data.dir());
    for (const auto& c : kDrift) {
        if (std::string(c.says).empty()) {
            // substr(5) drops the leading "text/", since faults name a table from there on:
            // text/game/pt.json is looked for as game/pt.json.
            EXPECT_FALSE(anyFaultHas(faults, std::string(c.table).substr(5) + ": " + c.name, "glossary"))
                << "another language's avoided word is not this one's\n"
                << joined(faults);
            continue;
        }
        // The row that expects silence has already left the loop, so the 13 rows give an expected
        // count of 12.
        ++expected;
        EXPECT_TRUE(anyFaultHas(faults, std::string(c.table).substr(5) + ": " + c.name, c.says))
            << c.table << " " << c.name << "\n"
            << joined(faults);
    }
    // One fault for each drifted text: a second one for the same text, or one for a text left
    // alone, breaks the count.
    EXPECT_EQ(faults.size(), expected) << joined(faults);
}

// A word that only holds an avoided one inside it ("affiche" holds "fiche") is a word of its
// own; letter case does not hide a rendering.
TEST(GlossaryCheck, RenderingsAreFoundAtTheStartOfAWordWhateverTheirCase) {
    DataCopy data;
    // Here "fiche" begins at the third letter of "affiches", inside the word, so it is no match.
    data.setText("text/fr.json", "level8jack4", "Avant, je créais des affiches pour un petit théâtre.");
    // "Fiches" matches despite its capital and its plural ending, so only the start of the word is
    // fixed, not its end. The fault quotes the glossary's form, 'fiche', rather than the text's.
    data.setText("text/fr.json", "level4obj2", "Fiches distribuées\u00a0! Allez à votre bureau.");
    const auto faults = textCheckFaults(data.dir());
    EXPECT_FALSE(anyFaultHas(faults, "level8jack4", "glossary")) << joined(faults);
    EXPECT_TRUE(anyFaultHas(faults, "fr.json: level4obj2", "'fiche' is another rendering")) << joined(faults);
    EXPECT_EQ(faults.size(), 1u) << joined(faults);
}

TEST(GlossaryCheck, AGlossaryTheCheckCannotUseIsNamedWithItsFileAndProblem) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is taken away
        const char* says;
    };
    // The cases go from the file as a whole to its parts: missing, unparsable, not an object, the
    // wrong language, then problems inside a term, which the messages number from 1. The last one
    // adds a glossary and leaves the German one intact.
    const Case cases[] = {
        {"de.json", nullptr, "glossary/de.json: cannot be read"},
        {"de.json", "{ \"language\": \"de\", ", "glossary/de.json: not valid JSON"},
        {"de.json", "[]", "glossary/de.json: not a glossary"},
        {"de.json", "{\"language\": \"nl\", \"terms\": []}", "glossary/de.json: \"language\" is not \"de\""},
        {"de.json", "{\"language\": \"de\", \"terms\": [{\"en\": \"boss\"}]}", "term 1 'boss' has no translation"},
        {"de.json", "{\"language\": \"de\", \"terms\": [{\"translation\": \"Chef\"}]}", "term 1 has no English term"},
        {"de.json",
         "{\"language\": \"de\", \"terms\": [{\"en\": \"boss\", \"translation\": \"Chef\", \"avoid\": [\"\"]}]}",
         "term 1 'boss': an avoided rendering is not a non-empty text"},
        {"de.json",
         "{\"language\": \"de\", \"terms\": [{\"en\": \"boss\", \"translation\": \"Chef\", \"avoid\": \"Boss\"}]}",
         "term 1 'boss': \"avoid\" is not a list"},
        {"zh.json", "{\"language\": \"zh\", \"terms\": []}",
         "glossary/zh.json: a glossary of no language the game offers"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, because a glossary removed or replaced by an earlier case
        // would add its own fault to the count.
        DataCopy data;
        // Serves both as the path inside the copy and as the place the fault must name.
        const std::string file = "text/glossary/" + std::string(c.file);
        if (c.text)
            data.write(file, c.text);
        else
            std::filesystem::remove(data.path(file));
        const auto faults = textCheckFaults(data.dir());
        EXPECT_TRUE(anyFaultHas(faults, file, c.says)) << c.says << "\n" << joined(faults);
        // Exactly one fault means that a glossary the check cannot use sets off no further
        // complaints about that language's texts, and that a one-term glossary is not blamed for
        // the terms it leaves out.
        EXPECT_EQ(faults.size(), 1u) << c.says << "\n" << joined(faults);
    }
}

}  // namespace
}  // namespace td::test
