// The two day-1 boxes: the opening conversation (speakers taking turns, then ConvoEnd) and
// the closing lines (one per activation).
#include <gtest/gtest.h>

#include "game/level/LevelControl.h"
#include "support/DialogueFixture.h"
#include "support/FakeTexts.h"

namespace td::test {
namespace {

const char* kDirector = R"(
object GameController { comp LevelControl {
  talkDialog Canvas/talkDialog; Level1origCam Level1origCam; designRef designRef; bossRef bossRef
  desinerPos desinerPos; bossPosition bossPosition; designer designer; boss boss
  convesationSource convesationSource
  level1Conversation [ c1 c2 c3 c4 c5 ]
  level1ConversationClip [ voice/Level1convo1 voice/Level1convo2 voice/Level1convo3 voice/Level1convo4 voice/Level1convo5 ]
  level1EndConvo [ e1 e2 e3 ]
  level1EndConvoClip [ voice/Level1End1 voice/Level1End2 voice/Level1End3 ]
} }
object designRef { pos -1 2 0 }
object bossRef { pos 1 2 0 }
object desinerPos { pos -1 1.7 -4; rot 0 10 0 }
object bossPosition { pos 1 1.7 -4; rot 0 -10 0 }
object Level1origCam { comp Camera { } }
object designer { comp Animator { } }
object boss { comp Animator { } }
object convesationSource { comp AudioSource { } }
object Canvas { comp Canvas { }
  object talkDialog { active false; comp Text { }; comp AudioSource { clip typing }; comp TextTyper { } }
  object closing { active false; comp Text { }; comp AudioSource { clip typing }; comp TextTyper1 { } }
}
)";

struct DayOneBoxes : ::testing::Test {
    BoxWorld w;
    FakeTexts texts{w.engine,
                    {{"c1", "0123456789"},
                     {"c2", "abcde"},
                     {"c3", "xy"},
                     {"c4", "1234"},
                     {"c5", "zzz"},
                     {"e1", "first"},
                     {"e2", "second"},
                     {"e3", "third"}}};
    void SetUp() override {
        texts.install();
        w.load(kDirector);
    }
};

TEST_F(DayOneBoxes, OpeningConversationAlternatesSpeakersAndEndsTwoSecondsAfterTheFifthLine) {
    w.obj("Canvas/talkDialog").setActive(true);
    w.run(10.2, kFps);  // the designer speaks the fifth line
    EXPECT_TRUE(w.obj("designer").get<Animator>()->getBool("talk"));
    EXPECT_FALSE(w.obj("designer").get<Animator>()->getBool("idle"));
    EXPECT_TRUE(w.obj("boss").get<Animator>()->getBool("idle"));
    EXPECT_FALSE(w.obj("boss").get<Animator>()->getBool("talk"));
    w.run(20.0, kFps);
    // Lines of 10, 5, 2, 4 and 3 units, 2 s apart, the first 1 s after activation.
    const std::vector<double> starts{1.0, 3.5, 5.75, 7.85, 10.05};
    const auto got = w.stepTimes("AfterOneSec");
    ASSERT_EQ(got.size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(got[i], starts[i], kExact) << i;
    const auto end = w.stepTimes("ConvoEnd").empty() ? w.stepTimes("After2convo") : w.stepTimes("ConvoEnd");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(end[0], 1.0 + 0.05 * 24 + 5 * 2.0, kExact);

    std::vector<std::string> speakers;
    for (const auto& e : w.events("log"))
        if (e.get("text") == "Desiner" || e.get("text") == "Developer") speakers.push_back(e.get("text"));
    EXPECT_EQ(speakers, (std::vector<std::string>{"Desiner", "Developer", "Desiner", "Developer", "Desiner"}));

    // The camera ends at the designer's placement, the box beside the designer.
    const Vec3 cam = w.obj("Level1origCam").transform().position();
    EXPECT_NEAR(cam.x, -1.0f, 1e-5f);
    EXPECT_NEAR(cam.z, -4.0f, 1e-5f);
    EXPECT_NEAR(w.obj("Canvas/talkDialog").transform().position().x, -1.0f, 1e-5f);

    std::vector<std::string> clips;
    for (const auto& e : w.events("audio", "convesationSource"))
        if (e.get("op") == "play") clips.push_back(e.get("clip"));
    EXPECT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips.back(), "voice/Level1convo5");
}

// A line whose identifier is unknown is empty and ends at once; the fifth line being empty
// must still end the conversation two seconds later, not open a sixth slot.
TEST_F(DayOneBoxes, AnEmptyFifthLineStillEndsTheConversationOnTime) {
    w.obj("GameController").get<LevelControl>()->level1Conversation[4] = "NoSuchLine";
    w.obj("Canvas/talkDialog").setActive(true);
    w.run(30.0, kFps);
    EXPECT_EQ(w.stepTimes("AfterOneSec").size(), 5u);
    ASSERT_EQ(w.stepTimes("After2convo").size(), 1u);
    EXPECT_NEAR(w.stepTimes("After2convo")[0], 1.0 + 0.05 * 21 + 5 * 2.0, kExact);
}

TEST_F(DayOneBoxes, ClosingBoxTypesTheNextLineAtEachActivation) {
    GameObject& closing = w.obj("Canvas/closing");
    closing.setActive(true);
    auto* box = closing.component("TextTyper1");
    w.run(2.0, kFps);
    for (int i = 0; i < 2; ++i) {
        box->setEnabled(false);
        box->setEnabled(true);
        w.run(2.0, kFps);
    }
    std::vector<std::string> lines;
    for (const auto& e : w.events("text", "closing"))
        if (e.get("text") == "first" || e.get("text") == "second" || e.get("text") == "third")
            lines.push_back(e.get("text"));
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(LevelControl::instance->camIndex1, 3);
    EXPECT_EQ(LevelControl::instance->indexchat, 3);
    const auto starts = w.stepTimes("AfterOneSec");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1], 2.3, kExact);
}

// The tour hides the closing box when the guides move on; a line still typing then was spoken
// at its stop all the same, so the next stop gets the next line.
TEST_F(DayOneBoxes, AClosingLineCutShortByHidingTheBoxStillCountsAsSpoken) {
    GameObject& closing = w.obj("Canvas/closing");
    closing.setActive(true);
    w.run(0.4, kFps);  // "first" is typing
    closing.setActive(false);
    EXPECT_EQ(LevelControl::instance->camIndex1, 1);
    EXPECT_TRUE(w.stepTimes("InvokeStop").empty());
    closing.setActive(true);
    w.run(2.0, kFps);
    EXPECT_EQ(w.stepTimes("AfterOneSec").size(), 1u) << "showing the box again starts no line";
    auto* box = closing.component("TextTyper1");
    box->setEnabled(false);
    box->setEnabled(true);
    w.run(2.0, kFps);
    EXPECT_EQ(closing.get<Text>()->text(), "second");
    EXPECT_EQ(LevelControl::instance->camIndex1, 2);
}

// After the last stop the tour restarts the box for the final line while the fifth may still
// be typing: the old line stops, counts as spoken, and only the new one types.
TEST_F(DayOneBoxes, RestartingTheClosingBoxMidLineTypesOnlyTheNextLine) {
    GameObject& closing = w.obj("Canvas/closing");
    closing.setActive(true);
    auto* box = closing.component("TextTyper1");
    w.run(0.4, kFps);  // "first" is typing
    box->setEnabled(false);
    box->setEnabled(true);
    w.run(2.0, kFps);
    EXPECT_EQ(closing.get<Text>()->text(), "second");
    for (const auto& e : w.events("text", "closing")) {
        const std::string t = e.get("text");
        EXPECT_TRUE(t.empty() || std::string("first").rfind(t, 0) == 0 || std::string("second").rfind(t, 0) == 0)
            << "mixed text '" << t << "'";
    }
    EXPECT_EQ(LevelControl::instance->camIndex1, 2);
}

}  // namespace
}  // namespace td::test
