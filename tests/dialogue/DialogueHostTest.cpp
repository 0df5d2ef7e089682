// The dialogue boxes know the scene's director only as a DialogueHost: a stand-in host that is
// no level director runs their conversations the same, and a director instance that is no host
// leaves them silent with a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogue/DialogueHost.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "support/DialogueFixture.h"

namespace td::test {

// Runs the dialogue boxes against a director that implements only DialogueHost and records what
// they ask of it. A test loads a small scene from sceneWith, whose director installs itself as the
// LevelControl instance in awake, fills in the host's lines and speakers where the box needs them,
// and only then activates the box and lets time run. The box takes its lines from
// dayOneConversation, moves the two line counters through references, and leaves its other calls
// in talks, steps and openingEnds for the expectations to read. The last test swaps in a director
// that is no host.
class DialogueHostStandIn : public Component, public DialogueHost {
public:
    void awake() override { engine().setInstance("LevelControl", this); }

    // Handed out by reference, so a box's increments land in the field itself, and a value a test
    // stores there beforehand is what the box starts from.
    int& linesStarted() override { return started; }
    int& linesEnded() override { return ended; }
    const Ref<AudioSource>& conversationSource() const override { return source; }
    // The braces fill the conversation by position: lines before their clips, opening before
    // closing, and for each speaker the object, the box's mark and then the camera's. References a
    // test leaves unset are passed on as they are.
    DayOneConversation dayOneConversation() const override {
        return {openingLines,
                openingClips,
                closingLines,
                closingClips,
                box,
                camera,
                {designer, designerBoxMark, designerCameraMark},
                {boss, bossBoxMark, bossCameraMark}};
    }
    // A speaker that is not set is recorded as (none) rather than dereferenced.
    void setTalking(const Ref<GameObject>& who, bool talking) override {
        talks.emplace_back(who ? who->name() : "(none)", talking);
    }
    void openingConversationEnded() override { ++openingEnds; }
    // Stores a copy of the text, since what a string_view points at may not outlive the call.
    void takeStep(std::string_view step) override { steps.emplace_back(step); }

    int started = 0, ended = 0;
    Ref<AudioSource> source;
    std::vector<std::string> openingLines, closingLines;
    std::vector<Clip> openingClips, closingClips;
    Ref<GameObject> box, camera, designer, designerBoxMark, designerCameraMark, boss, bossBoxMark, bossCameraMark;

    std::vector<std::pair<std::string, bool>> talks;  // (who, talking), in call order
    int openingEnds = 0;
    std::vector<std::string> steps;
};

// Registered as the "LevelControl" instance, yet no dialogue host.
class NotADialogueHost : public Component {
public:
    void awake() override { engine().setInstance("LevelControl", this); }
};

TD_COMPONENT(DialogueHostStandIn) {}
TD_COMPONENT(NotADialogueHost) {}

namespace {

// The box is inactive in the scene, so a test can still set up the host after loading.
// boxComponent is pasted in whole with its own braces, whereas host is a bare class name that gets
// empty ones.
std::string sceneWith(const std::string& host, const std::string& boxComponent) {
    return "object GameController { comp " + host +
           " { } }\n"
           "object designer { }\n"
           "object boss { }\n"
           "object Canvas { comp Canvas { }\n"
           "  object box { active false; comp Text { }\n"
           "    comp " +
           boxComponent +
           " }\n"
           "}\n";
}

DialogueHostStandIn& standIn(World& w) { return *w.obj("GameController").get<DialogueHostStandIn>(); }

}  // namespace

TEST(DialogueHost, AGenericBoxCountsItsLineAndTakesTheEndStepOfItsFlagThroughTheHost) {
    BoxWorld w;
    w.load(sceneWith("DialogueHostStandIn", "TextTyperGeneric { messagetoShow \"hi\"; level8convo true }"));
    w.obj("Canvas/box").setActive(true);
    w.run(3.0, kFps);

    const DialogueHostStandIn& host = standIn(w);
    EXPECT_EQ(host.started, 1);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"ConvoEndLvl8"}));
    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "hi");
}

TEST(DialogueHost, DayOnesOpeningBoxTypesTheHostsLinesTurningToEachSpeakerAndEndsTheConversationOnce) {
    BoxWorld w;
    w.load(sceneWith("DialogueHostStandIn", "TextTyper { languageCheck false }"));
    DialogueHostStandIn& host = standIn(w);
    host.openingLines = {"d0", "b1", "d2", "b3", "d4"};
    host.designer = &w.obj("designer");
    host.boss = &w.obj("boss");
    w.obj("Canvas/box").setActive(true);
    // Five lines of two letters take 1 + 5 * 0.1 + 5 * 2 = 11.5 s from activation to the end of
    // the conversation; the rest of the run would expose a second ending.
    w.run(16.0, kFps);

    EXPECT_EQ(host.started, 5);
    EXPECT_EQ(host.openingEnds, 1);
    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "d4");
    // Two calls a line, the new speaker switched on before the other is switched off: d0 gives
    // designer true, boss false, and b1 gives boss true, designer false.
    const std::vector<std::pair<std::string, bool>> turns = {
        {"designer", true}, {"boss", false}, {"boss", true},      {"designer", false}, {"designer", true},
        {"boss", false},    {"boss", true},  {"designer", false}, {"designer", true},  {"boss", false}};
    EXPECT_EQ(host.talks, turns);
}

TEST(DialogueHost, DayOnesClosingBoxTypesTheLineTheHostsEndCounterPointsAt) {
    BoxWorld w;
    w.load(sceneWith("DialogueHostStandIn", "TextTyper1 { languageCheck false }"));
    DialogueHostStandIn& host = standIn(w);
    host.closingLines = {"first", "second", "third"};
    // One line counts as already spoken, so index 1 is typed. started stays at 0 until then, which
    // shows the index is not taken from it: that would have typed "first".
    host.ended = 1;
    w.obj("Canvas/box").setActive(true);
    w.run(2.0, kFps);

    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "second");
    EXPECT_EQ(host.started, 1);
    EXPECT_EQ(host.ended, 2);
}

TEST(DialogueHost, ADirectorInstanceThatIsNoHostLeavesTheBoxSilentWithAWarning) {
    BoxWorld w;
    w.load(sceneWith("NotADialogueHost", "TextTyper { languageCheck false }"));
    w.obj("Canvas/box").setActive(true);
    w.run(3.0, kFps);

    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "");
    const std::vector<std::string> logs = w.logLines();
    // Canvas/box is the path of the box's object in the scene, so the warning tells which box
    // stayed silent.
    const std::string warning = "warning: Canvas/box: no level director for this dialogue box";
    EXPECT_NE(std::find(logs.begin(), logs.end(), warning), logs.end());
}

}  // namespace td::test
