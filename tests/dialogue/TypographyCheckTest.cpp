// Each language's typography is held by `twentydays --check`: French no-break spaces, Spanish
// paired ¡! and ¿?, Japanese full-width and Korean half-width punctuation, one way of writing
// the ellipsis per table, and Spanish "RR. HH." kept on one line.
#include <gtest/gtest.h>

#include "app/runner/TextTypography.h"
#include "support/TextDataCopy.h"

namespace td::test {
namespace {

// One text judged under one language's rules. The test accepts either no fault or exactly one, so
// a new broken row has to be sound in every other respect.
struct TypographyCase {
    const char* language;
    const char* text;
    // Stands for the rest of the table, which a lone text cannot show: the Korean "..." is refused
    // with true here, the English one passes with false.
    bool tableUsesEllipsisSign;
    const char* says;  // "" when the text is sound
};

// The sound rows mark where a rule stops. In French, U+202F serves as well as U+00A0, the colon in
// 10:30 needs no space and "?!" needs one before the pair only; German and Portuguese keep a bare
// '!'. In Japanese the point in 3.5 passes, while the one straight after です does not.
const TypographyCase kCases[] = {
    // French
    {"fr", "Bonjour\u00a0! Ça va\u00a0?", false, ""},
    {"fr", "Jour 20\u202f: la conférence\u202f; enfin\u00a0!", false, ""},
    {"fr", "Quoi\u00a0?!", false, ""},
    {"fr", "Rendez-vous à 10:30.", false, ""},
    {"fr", "Bienvenue dans l'équipe !", false, "a plain space before '!'"},
    {"fr", "Jour 20 : La conférence", false, "a plain space before ':'"},
    {"fr", "Vraiment ?", false, "a plain space before '?'"},
    {"fr", "Enfin; la suite", false, "no space before ';'"},
    {"fr", "Il a dit «\u00a0oui\u00a0».", false, ""},
    {"fr", "Il a dit «oui\u00a0».", false, "'«' not followed by a no-break space"},
    {"fr", "Il a dit «\u00a0oui ».", false, "'»' not preceded by a no-break space"},
    {"de", "Willkommen im Team!", false, ""},
    // Spanish
    {"es", "¡Hola! ¿Qué tal?", false, ""},
    {"es", "¡Listo, ve a la mesa del jefe!", false, ""},
    {"es", "Hola!", false, "'!' with no '¡' before it"},
    {"es", "¿Qué tal", false, "'¿' that no '?' closes"},
    {"es", "Qué tal?", false, "'?' with no '¿' before it"},
    {"es", "¡Hola", false, "'¡' that no '!' closes"},
    {"es", "Responsable de RR. HH.", false, "'RR. HH.' parted by a plain space"},
    {"es", "Responsable de RR.\u00a0HH.", false, ""},
    {"pt", "Olá!", false, ""},
    // Japanese and Korean
    {"ja", "チームへようこそ！", false, ""},
    {"ja", "20日目：カンファレンス", false, ""},
    {"ja", "チームへようこそ!", false, "half-width '!' where Japanese writes '！'"},
    {"ja", "本当?", false, "half-width '?' where Japanese writes '？'"},
    {"ja", "2日目:はじめての面接", false, "half-width ':' where Japanese writes '：'"},
    {"ja", "はい, そうです", false, "half-width ',' where Japanese writes '、'"},
    {"ja", "おしまいです.", false, "half-width '.' after Japanese script"},
    {"ja", "C++、シェーダー 3.5", false, ""},
    {"ko", "팀에 오신 것을 환영합니다!", false, ""},
    {"ko", "2일차: 첫 면접", false, ""},
    {"ko", "환영합니다！", false, "full-width '！' where Korean writes '!'"},
    {"ko", "첫 면접：준비", false, "full-width '：' where Korean writes ':'"},
    {"ko", "안녕하세요。", false, "'。' where Korean writes '.'"},
    // The ellipsis, in any language
    {"en", "Loading...", false, ""},
    {"ko", "로딩 중...", true, "'...' where the rest of the table writes '…'"},
    {"ja", "読み込み中……", true, ""},
};

TEST(Typography, EachLanguagesRulesFindTheirFaultsAndPassSoundTexts) {
    for (const auto& c : kCases) {
        const auto faults = typographyFaults(c.language, c.text, c.tableUsesEllipsisSign);
        // An empty expectation has to mean no fault at all. It needs its own branch because
        // searching a message for "" succeeds on whatever the message says.
        if (std::string(c.says).empty()) {
            EXPECT_TRUE(faults.empty()) << c.language << " \"" << c.text << "\": " << joined(faults);
        } else {
            // An ASSERT because faults[0] is read next; a wrong count ends the test there, so the
            // later rows do not run.
            ASSERT_EQ(faults.size(), 1u) << c.language << " \"" << c.text << "\": " << joined(faults);
            EXPECT_NE(faults[0].find(c.says), std::string::npos)
                << c.language << " \"" << c.text << "\": " << faults[0];
        }
    }
}

// The check of the shipped data holds every table to its language's rules and names the file,
// the text and the rule; one fault per broken text, nothing else.
TEST(Typography, TheDataCheckNamesTheTableTheTextAndTheRule) {
    DataCopy data;
    // Seven texts are broken before the check runs once over all of them. Each edit trips one
    // rule, and together they reach tables in both text/ and text/game/.
    data.setText("text/game/fr.json", "welcomeToTheTeam", "Bienvenue dans l'équipe !");
    data.setText("text/fr.json", "level9convo2", "Bonjour ! Le mois se termine cette semaine.");
    data.setText("text/es.json", "idcongrat", "Felicidades!");
    data.setText("text/game/es.json", "speakerHrManager", "Responsable de RR. HH.");
    data.setText("text/ja.json", "idcongrat", "おめでとう!");
    data.setText("text/ko.json", "idcongrat", "축하합니다！");
    // This fault depends on the other texts of ja.json writing '…'. The dots also follow Japanese
    // script, yet they must not be reported as a half-width '.' too, or the count at the end would
    // exceed seven.
    data.setText("text/ja.json", "idloading", "読み込み中...");
    const auto faults = textCheckFaults(data.dir());
    // The folder in the first part tells text/fr.json from text/game/fr.json, as both carry an
    // edit.
    const std::pair<const char*, const char*> expected[] = {
        {"game/fr.json: welcomeToTheTeam", "a plain space before '!'"},
        {"text/fr.json: level9convo2", "a plain space before '!'"},
        {"text/es.json: idcongrat", "'!' with no '¡' before it"},
        {"game/es.json: speakerHrManager", "'RR. HH.' parted by a plain space"},
        {"text/ja.json: idcongrat", "half-width '!' where Japanese writes '！'"},
        {"text/ko.json: idcongrat", "full-width '！' where Korean writes '!'"},
        {"text/ja.json: idloading", "'...' where the rest of the table writes '…'"},
    };
    for (const auto& [where, says] : expected)
        EXPECT_TRUE(anyFaultHas(faults, where, says)) << where << "\n" << joined(faults);
    // The loop only proves that the expected faults are there. The count rules out extras: a fault
    // already in the data, or a second rule tripping on one edit, fails here.
    EXPECT_EQ(faults.size(), std::size(expected)) << joined(faults);
}

}  // namespace
}  // namespace td::test
