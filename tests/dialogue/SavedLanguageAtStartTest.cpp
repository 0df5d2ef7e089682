// The text service starts in the saved language, so a run that opens on the gameplay scene
// (a player who has been through the menu before) speaks it from the first line.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "platform/Localization.h"

namespace td::test {
namespace {

struct SavedLanguageCase {
    std::string pref;  // "" = no saved language
    int expected;
};

class SavedLanguageAtStart : public ::testing::TestWithParam<SavedLanguageCase> {};

TEST_P(SavedLanguageAtStart, TheServiceStartsInIt) {
    const auto& c = GetParam();
    std::vector<std::string> args = {"--start", "GamePlay", "--day", "1"};
    if (!c.pref.empty()) args.insert(args.end(), {"--pref", "languageset=" + c.pref});
    GameRun run(args);
    ASSERT_TRUE(run.ok());
    const Localization* texts = run.engine().services().get<Localization>();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->languageIndex(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, SavedLanguageAtStart,
                         ::testing::Values(SavedLanguageCase{"", 1},     // none saved: English
                                           SavedLanguageCase{"9", 9},    // Turkish
                                           SavedLanguageCase{"5", 5},    // Japanese
                                           SavedLanguageCase{"42", 1}),  // out of range: kept English
                         [](const auto& info) {
                             return info.param.pref.empty() ? std::string("none") : "index" + info.param.pref;
                         });

TEST(SavedLanguageAtStart, TheFirstOpeningLineIsTypedInIt) {
    GameRun run({"--start", "GamePlay", "--day", "1", "--pref", "languageset=9"});
    ASSERT_TRUE(run.ok());
    run.run(8.0);
    const auto typed = run.where("text", "obj", "talkDialog");
    ASSERT_FALSE(typed.empty());
    const std::string turkish = run.engine().services().get<Localization>()->textOf("Level1convo1");
    EXPECT_EQ(typed.back().get("text"), turkish);
    EXPECT_NE(turkish.find("ı"), std::string::npos) << "the Turkish table was used";
}

}  // namespace
}  // namespace td::test
