// The text service over the shipped tables: lookups by identifier and by name in any letter
// case, unknown names, choosing languages in and out of range, and the labels that follow.
#include <gtest/gtest.h>

#include "game/dialogue/GameManager.h"
#include "game/dialogue/Languages.h"
#include "platform/LocalizedText.h"
#include "platform/Ui.h"
#include "services/TextTables.h"
#include "support/World.h"

namespace td::test {
namespace {

// The shipped tables are loaded fresh for each test and offered to the world's engine as its text
// service, so labels and direct calls on `texts` see the same language. What the service logs
// comes back as the world's "log" events, which the tests count.
class TextLookup : public ::testing::Test {
protected:
    TextLookup()
        : texts(wordIdTable(), languageFileCodes(), kEnglishIndex, [this](std::string_view l) { w.engine.log(l); }) {
        std::vector<std::string> faults;
        texts.load(std::string(TD_SOURCE_DATA_DIR) + "/text", faults);
        EXPECT_TRUE(faults.empty());
        w.engine.services().provide<Localization>(&texts);
    }
    // The engine holds a plain pointer to `texts`, and `texts` is destroyed before `w`, so the
    // service is withdrawn first; otherwise the engine would be left with a dangling pointer.
    ~TextLookup() override { w.engine.services().provide<Localization>(nullptr); }
    std::size_t logLines() const { return w.events("log").size(); }

    // Declared before `texts`, whose log callback writes through `w.engine`: members are built in
    // this order and destroyed in reverse.
    World w;
    TextTables texts;
};

TEST_F(TextLookup, ANameInAnyLetterCaseFindsTheSameTextInEveryLanguage) {
    // The first spelling in each row is the reference the whole row is compared with.
    const char* spellings[][4] = {
        {"idrateus", "IDRATEUS", "IdRateUs", "idRateus"},
        {"Level1convo1", "level1convo1", "LEVEL1CONVO1", "lEVEL1cONVO1"},
        {"ID_Language", "id_language", "Id_Language", "ID_LANGUAGE"},
    };
    for (int language = 0; language < 10; ++language) {
        texts.selectLanguage(language);
        for (const auto& names : spellings) {
            const std::string exact = texts.textOf(names[0]);
            EXPECT_FALSE(exact.empty()) << names[0];
            for (const char* other : names)
                EXPECT_EQ(texts.textOf(other), exact) << other << " in language " << language;
        }
    }
    // A failed lookup writes a log line, so none at all means that every spelling was found.
    EXPECT_EQ(logLines(), 0u);
}

TEST_F(TextLookup, ByNumberAndByNameAgree) {
    for (const auto& id : wordIdTable()) EXPECT_EQ(texts.text(id.number), texts.textOf(id.name)) << id.name;
    // Zero is a real identifier here, so it must not be treated as "no text".
    EXPECT_EQ(texts.text(static_cast<int>(WordIDs::level20convo1end)), texts.textOf("level20convo1end"))
        << "the identifier 0";
}

TEST_F(TextLookup, AnUnknownNameGivesTheEmptyTextAndOneErrorLine) {
    // "idyes " ends in a space: names are matched without trimming, so it is as unknown as the
    // empty name.
    for (const char* unknown : {"idnothing", "", "idyes ", "Level1convo99"}) {
        const auto before = logLines();
        EXPECT_EQ(texts.textOf(unknown), "") << '"' << unknown << '"';
        const auto lines = w.events("log");
        ASSERT_EQ(lines.size(), before + 1) << '"' << unknown << '"';
        EXPECT_NE(lines.back().get("text").find("error"), std::string::npos);
        EXPECT_NE(lines.back().get("text").find("'" + std::string(unknown) + "'"), std::string::npos);
    }
    // Numbers the table leaves out (157, 161) and outside it.
    for (int unknown : {157, 161, -1, 185}) {
        const auto before = logLines();
        EXPECT_EQ(texts.text(unknown), "");
        EXPECT_EQ(logLines(), before + 1);
    }
}

TEST_F(TextLookup, AnIndexOutsideTheListKeepsTheLanguageAndSaysSo) {
    texts.selectLanguage(3);
    int told = 0;
    // Added after language 3 is picked, so it counts only what the refused picks below would
    // announce.
    texts.addListener([&] { ++told; });
    // The valid indices are 0 to 9, so -1 and 10 are the nearest refused ones on either side.
    for (int index : {-1, 10, 99}) {
        const auto before = logLines();
        EXPECT_FALSE(texts.selectLanguage(index));
        EXPECT_EQ(texts.languageIndex(), 3);
        EXPECT_EQ(logLines(), before + 1) << index;
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(texts.textOf("idyes"), "Ja");
}

TEST_F(TextLookup, LabelsFollowTheLanguageAndCatchUpWhenTheyOpen) {
    w.load(R"(
object Canvas {
  comp Canvas { }
  object shown { comp Rect { }  comp Text { }  comp LocalizedText { textId IDPAUSE } }
  object closed { active false
    object later { comp Rect { }  comp Text { }  comp LocalizedText { textId idresume } }
  }
  object GameManager { comp GameManager { } }
}
)");
    w.frames(1);
    EXPECT_EQ(w.obj("shown").get<Text>()->text(), texts.textOf("IDPAUSE"));

    // The pick goes through the component instead of `texts`, which shows that it reaches the
    // service the fixture provided.
    w.obj("GameManager").component("GameManager")->invoke("SelectLanguage", 6);  // Korean
    EXPECT_EQ(texts.languageIndex(), 6);
    // No frame runs after the pick, so the open label must have changed within the call itself.
    EXPECT_EQ(w.obj("shown").get<Text>()->text(), texts.textOf("IDPAUSE"));
    EXPECT_EQ(w.events("text", "later").size(), 0u) << "a closed label is not touched";

    w.obj("closed").setActive(true);
    EXPECT_EQ(w.obj("later").get<Text>()->text(), texts.textOf("idresume"));
    // A failed lookup gives "", which a blank label would match, so the comparison above needs a
    // text that is not empty.
    EXPECT_NE(texts.textOf("idresume"), "") << "Korean has the text";
}

// This uses a plain test with its own world because the fixture would provide a service.
TEST(TextLookupAlone, WithoutATextServiceLabelsKeepTheirSceneTextAndNothingBreaks) {
    World w;
    w.load(R"(object Canvas { comp Canvas { }
  object label { comp Rect { }  comp Text { text "Pause" }  comp LocalizedText { textId IDPAUSE } }
  object GameManager { comp GameManager { } } })");
    w.frames(1);
    w.obj("GameManager").component("GameManager")->invoke("SelectLanguage", 2);
    EXPECT_EQ(w.obj("label").get<Text>()->text(), "Pause");
}

}  // namespace
}  // namespace td::test
