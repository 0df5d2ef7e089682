// Choosing each of the ten languages in the menu: the four labels, the static labels, the
// selection marks and the saved `languageset`, re-applied by the next start.
#include <gtest/gtest.h>

#include "game/dialogue/WordIDs.h"
#include "menu/MenuWorld.h"

namespace td::test {
namespace {

struct MenuLabelCase {
    const char* object;
    const char* identifier;
};

// The menu's own four labels, and two that fill themselves from the scene data.
constexpr MenuLabelCase kLabels[] = {
    {"language", "ID_Language"}, {"startInterview", "StartInterview"}, {"setting", "idsetting"}, {"rateUs", "idrateus"},
    {"exitLabel", "idexit"},     {"languageTitle", "ID_Language"},
};

class MenuLanguage : public ::testing::TestWithParam<int> {};

void expectLabelsIn(MenuWorld& w, int language) {
    for (const auto& c : kLabels) {
        const std::string expected = shippedText(language, c.identifier);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(w.label(c.object), expected)
            << c.object << " in " << kLanguages[static_cast<std::size_t>(language)].name;
    }
}

TEST_P(MenuLanguage, ChoosingALanguageRelabelsTheMenuStoresItAndTheNextStartReappliesIt) {
    const int language = GetParam();
    const SharedStoreDir dir("td-menu-lang-" + std::to_string(language));
    {
        MenuWorld w(dir.str());
        w.startMenu();
        w.tap("languageBtn[" + std::to_string(language) + "]");

        EXPECT_EQ(w.lastPref("languageset"), std::to_string(language));
        EXPECT_FALSE(w.live("MenuCanvas/oneTimeLanguage"));
        expectLabelsIn(w, language);
        for (int mark = 0; mark < 10; ++mark)
            EXPECT_EQ(w.obj("select_language[" + std::to_string(mark) + "]").activeSelf(), mark == language) << mark;
    }
    // A later run starts in the saved language, whatever the facility chose by itself.
    MenuWorld next(dir.str());
    next.startMenu();
    EXPECT_EQ(next.texts->languageIndex(), language);
    expectLabelsIn(next, language);
}

INSTANTIATE_TEST_SUITE_P(TenLanguages, MenuLanguage, ::testing::Range(0, 10), [](const auto& info) {
    return std::string(kLanguages[static_cast<std::size_t>(info.param)].name);
});

TEST(MenuLanguageStart, WithoutASavedLanguageTheMenuStartsInEnglishWhateverWasCurrent) {
    MenuWorld w;
    w.texts->selectLanguage(5);  // as if the facility had followed a Japanese device
    w.startMenu();
    EXPECT_EQ(w.texts->languageIndex(), kEnglishIndex);
    expectLabelsIn(w, kEnglishIndex);
    EXPECT_EQ(w.lastPref("languageset"), "") << "the start applies the language without saving it";
}

TEST(MenuLanguageStart, LabelsInAClosedPanelShowTheCurrentLanguageWhenItOpens) {
    MenuWorld w;
    w.startMenu();
    w.tap("languageBtn[2]");  // French while the exit dialog is closed
    w.tap("exitBtn");
    EXPECT_EQ(w.label("yesLabel"), shippedText(2, "idyes"));
    EXPECT_EQ(w.label("exitQuestion"), shippedText(2, "idsure"));
}

}  // namespace
}  // namespace td::test
