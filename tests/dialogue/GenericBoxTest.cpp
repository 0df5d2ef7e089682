// The generic dialogue box: typing pace, follow-up lines, the end dispatch, voices, and what
// happens to a line that is cut short.
#include <gtest/gtest.h>

#include "game/level/LevelControl.h"
#include "platform/Store.h"
#include "support/DialogueFixture.h"
#include "support/FakeTexts.h"
#include "support/TempStore.h"

namespace td::test {
namespace {

std::vector<double> times(const World& w, const std::string& step) { return w.stepTimes(step); }

// The count is asserted first because the loop indexes got by want's length. A failed ASSERT
// returns from this helper only, so the calling test goes on with its other checks, and what tells
// them apart.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kExact) << what << " #" << i;
}

TEST(GenericBox, TenCharacterLineTypesAtTheFixedPaceAndDispatchesTwoSecondsAfterItsEnd) {
    BoxWorld w;
    w.load(boxScene("TextTyperGeneric { messagetoShow \"0123456789\"; level8convo true }"));
    w.obj("Canvas/box").setActive(true);
    w.run(4.0, kFps);

    // Character n, counted from 0, appears at 0.30 + 0.05 * n, so the tenth comes at 0.75. The
    // line ends one interval later, at 0.80, and the end step follows 2 s after that.
    expectTimes(typingTimes(w, "box"), {0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75}, "characters");
    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "0123456789");
    expectTimes(times(w, "InvokeStop"), {0.80}, "line end");
    expectTimes(times(w, "Afterone8"), {2.80}, "end step");
    EXPECT_TRUE(directorAsked(w, "ConvoEndLvl8"));
}

// The window lays a line out whole while it is typed, so its words keep their lines.
TEST(GenericBox, ALineBeingTypedIsLaidOutWhole) {
    BoxWorld w;
    w.load(boxScene("TextTyperGeneric { messagetoShow \"0123456789\"; level8convo true }"));
    w.obj("Canvas/box").setActive(true);
    // By 0.52 s the characters due from 0.30 to 0.50 are out and the one due at 0.55 is not, so
    // text holds five while layoutText already holds all ten.
    w.run(0.52, kFps);
    const Text& box = *w.obj("Canvas/box").get<Text>();
    EXPECT_EQ(box.text(), "01234");
    EXPECT_EQ(box.layoutText(), "0123456789");
}

TEST(GenericBox, FollowUpLinesStartOneSecondAfterThePreviousLineEnds) {
    BoxWorld w;
    w.load(
        boxScene("TextTyperGeneric { messagetoShow \"0123456789\"; level8convo true; secondtxt true; totalIndex 2\n"
                 "  nextTxts [ abcd abcdef ] }"));
    w.obj("Canvas/box").setActive(true);
    w.run(6.0, kFps);

    // Each start is the previous end plus 1 s, and each end is the start plus 0.05 s a character:
    // abcd runs from 1.80 to 2.00, abcdef from 3.00 to 3.30. The end step follows the last line
    // only, at 3.30 + 2 = 5.30.
    expectTimes(times(w, "AfterOneSec"), {0.30, 1.80, 3.00}, "line starts");
    expectTimes(times(w, "InvokeStop"), {0.80, 2.00, 3.30}, "line ends");
    expectTimes(times(w, "Afterone8"), {5.30}, "end step");
    EXPECT_EQ(w.obj("Canvas/box").get<Text>()->text(), "abcdef");
}

// Every end-dispatch flag, alone on a box with an empty line: the box's own step follows after
// the row's delay and calls its one level-director step.
TEST(GenericBox, EndDispatchTable) {
    // flag is the box's field in the scene text, step the box's own delayed step, delay the
    // seconds from the line's end to that step, and director what the step then asks of the level
    // director.
    struct Row {
        const char* flag;
        const char* step;
        double delay;
        const char* director;
    };
    const Row rows[] = {
        {"level3convo", "Level3Chat", 1.5, "Level3ConrolActive"},
        {"level5convo", "Afterone", 1.0, "Level5ConrolActiveAfterBoss"},
        {"level7convo", "Afterone7", 1.0, "Level7ConrolActiveAfterBoss"},
        {"level8convo", "Afterone8", 2.0, "ConvoEndLvl8"},
        {"level9convo", "Afterone9", 2.0, "ConvoEndLvl9"},
        {"level10convo", "Afterone10", 2.0, "ConvoEndLvl10"},
        {"level15convo", "Afterone15", 2.0, "ConvoEndLvl15"},
        {"level19convo", "Afterone19", 2.0, "ConvoEndLvl19"},
        {"level20convo", "Afterone20", 2.0, "Level20ConrolActiveAfterBoss"},
        {"level20Endconvo", "Afterone20End", 2.0, "ConvoEndLvl20"},
        {"level16convo", "Afterone16", 2.0, "Level16ConrolActiveAfterBoss"},
        {"level17convo", "Afterone17", 2.0, "Level17ConrolActiveAfterBoss"},
        {"lvl8intro1", "Afterone8Intro2", 1.0, "Secondcandid"},
        {"lvl8intro2", "Afterone8Intro3", 1.0, "Thirdcandid"},
        {"lvl8intro3", "Afterone8Intro4", 1.0, "Fourthcandid"},
        {"lvl8intro4", "Afterone8Intro5", 1.0, "FourthcandidateOut"},
        {"cgLvl5", "Afterone1", 1.0, "CgInstructionEnd"},
        {"devLvl7", "DevAfterone7", 1.0, "DevInstructionEnd"},
        {"jack11End", "JackGo11", 1.0, "JackReturn11"},
        {"hrLvl12", "HrLvl12End", 1.0, "ConvoEndLvl12"},
        {"level13convo", "Level13Chat", 1.5, "Level13ConrolEnd"},
    };
    for (const Row& r : rows) {
        BoxWorld w;
        w.load(boxScene(std::string("TextTyperGeneric { ") + r.flag + " true }"));
        w.obj("Canvas/box").setActive(true);
        // Without a message the line ends as it starts, at 0.30, so the longest delay puts its
        // step at 2.30, still inside the run. A larger delay in the table needs a longer run.
        w.run(2.5, kFps);
        expectTimes(times(w, r.step), {0.30 + r.delay}, r.flag);
        expectTimes(directorAskedAt(w, r.director), {0.30 + r.delay}, r.director);
    }
}

TEST(GenericBox, TheFirstFlagInTableOrderDecidesAndNoFlagMeansNothingFollows) {
    BoxWorld w;
    // level15convo stands before level16convo in the dispatch order, so it alone gets its step
    // although both flags are set.
    w.load(boxScene("TextTyperGeneric { messagetoShow \"hi\"; level15convo true; level16convo true }"));
    w.obj("Canvas/box").setActive(true);
    w.run(3.0, kFps);
    EXPECT_EQ(times(w, "Afterone15").size(), 1u);
    EXPECT_TRUE(times(w, "Afterone16").empty());

    BoxWorld quiet;
    quiet.load(boxScene("TextTyperGeneric { messagetoShow \"hi\" }"));
    quiet.obj("Canvas/box").setActive(true);
    quiet.run(5.0, kFps);
    std::vector<std::string> boxSteps;
    // Filtered to the box's own component, so steps of other components in the scene do not count.
    // Without a flag, the line's start and end are the whole list.
    for (const auto& e : quiet.events("step", "TextTyperGeneric")) boxSteps.push_back(e.get("name"));
    EXPECT_EQ(boxSteps, (std::vector<std::string>{"AfterOneSec", "InvokeStop"}));
    EXPECT_EQ(quiet.obj("Canvas/box").get<Text>()->text(), "hi");
}

TEST(GenericBox, AnEmptyLineEndsInsideTheStepThatStartedIt) {
    // Two ways to an empty line: an empty message, and an identifier looked up in texts that hold
    // no entries.
    for (const char* config : {"messagetoShow \"\"", "languageCheck true; languageId NoSuchIdentifier"}) {
        BoxWorld w;
        FakeTexts texts(w.engine);
        texts.install();
        w.load(boxScene(std::string("TextTyperGeneric { ") + config + "; level8convo true }"));
        w.obj("Canvas/box").setActive(true);
        w.run(3.0, kFps);
        const auto& ev = w.engine.trace().events();
        // Gives the index of the first step of that name in the whole trace, or -1 if it never
        // ran.
        auto at = [&](const char* name) {
            for (std::size_t i = 0; i < ev.size(); ++i)
                if (ev[i].ev == "step" && ev[i].get("name") == name) return static_cast<long long>(i);
            return -1LL;
        };
        // Both steps must be found before the casts below, as -1 turned into size_t would index
        // far past the trace.
        ASSERT_GE(at("AfterOneSec"), 0) << config;
        ASSERT_GE(at("InvokeStop"), 0) << config;
        // Equal frames show that the end did not wait for a typing interval. The end step is
        // therefore due at 0.30 + 2 = 2.30.
        EXPECT_EQ(ev[static_cast<std::size_t>(at("InvokeStop"))].frame,
                  ev[static_cast<std::size_t>(at("AfterOneSec"))].frame)
            << config;
        expectTimes(times(w, "Afterone8"), {2.30}, config);
    }
}

TEST(GenericBox, DeactivatingATypingBoxEndsItsLineWithoutTheEndStep) {
    BoxWorld w;
    w.load(boxScene("TextTyperGeneric { messagetoShow \"0123456789\"; level8convo true }"));
    GameObject& box = w.obj("Canvas/box");
    box.setActive(true);
    w.run(0.52, kFps);  // five characters are out
    box.setActive(false);
    w.run(4.0, kFps);
    EXPECT_EQ(box.get<Text>()->text(), "01234");
    // The cut line gets no InvokeStop and so no Afterone8, although the run goes on well past
    // 2.80, when that would have been due. camIndex1 stays at 0: unlike the day-1 closing box,
    // this one does not count a hidden line as spoken.
    EXPECT_TRUE(times(w, "InvokeStop").empty());
    EXPECT_TRUE(times(w, "Afterone8").empty());
    EXPECT_EQ(LevelControl::instance->camIndex1, 0);
}

TEST(GenericBox, LooksUpTheFirstLineAndEachFollowUpAndSaysSoInTheLog) {
    BoxWorld w;
    // The texts are keyed in small letters while the box asks for LEVEL8CONVO1 and Level8Convo3,
    // so finding them depends on a lookup that ignores case.
    FakeTexts texts(w.engine, {{"level8convo1", "Hello"}, {"level8convo2", "Second"}, {"level8convo3", "Third"}});
    texts.install();
    w.load(
        boxScene("TextTyperGeneric { languageCheck true; languageId LEVEL8CONVO1; secondtxt true; totalIndex 2\n"
                 "  nextTxts [ level8convo2 Level8Convo3 ] }"));
    w.obj("Canvas/box").setActive(true);
    w.run(6.0, kFps);
    // Partly typed states such as H and He are collected too, so the first two lines are searched
    // for among them; the last entry must be the complete third line.
    std::vector<std::string> shown;
    for (const auto& e : w.events("text", "box"))
        if (!e.get("text").empty()) shown.push_back(e.get("text"));
    EXPECT_EQ(shown.back(), "Third");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Hello"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Second"), shown.end());
    int secondConvo = 0;
    // The trailing space is part of the logged text. The entry comes once for each follow-up and
    // not for the first line, which makes 2.
    for (const auto& e : w.events("log"))
        if (e.get("text") == "second Convo ") ++secondConvo;
    EXPECT_EQ(secondConvo, 2);
}

// Days 1-10 are voiced: each line start plays the box's own source from the beginning, and a
// follow-up without a clip of its own replays the previous clip. From day 11 on, silence.
TEST(GenericBox, VoiceOnDaysOneToTenOnly) {
    // levelNo counts from 0, so 9 is day 10, the last voiced one, and 10 is day 11. plays is 3 for
    // one first line and two follow-ups.
    struct Case {
        int levelNo;
        std::size_t plays;
    };
    for (const Case c : {Case{0, 3}, Case{9, 3}, Case{10, 0}, Case{19, 0}}) {
        BoxWorld w;
        TempStore saved;
        saved.store.setInt("levelNo", c.levelNo);
        // The day is stored and the store handed over before the scene loads, so no component of
        // the scene can have seen another day.
        w.engine.setStore(&saved.store);
        w.load(
            boxScene("TextTyperGeneric { messagetoShow \"ab\"; secondtxt true; totalIndex 2\n"
                     "  nextTxts [ cd ef ]; nextTxtsClip [ voice/level8convo2 \"\" ] }"));
        w.obj("Canvas/box").setActive(true);
        w.run(5.0, kFps);
        std::vector<std::string> played;
        for (const auto& e : w.events("audio", "box"))
            if (e.get("op") == "play") played.push_back(e.get("clip"));
        ASSERT_EQ(played.size(), c.plays) << c.levelNo;
        if (c.plays == 3) {
            // The first line is given no clip in the scene text, so it plays the one already in
            // the box's source.
            EXPECT_EQ(played[0], "typing");
            EXPECT_EQ(played[1], "voice/level8convo2");
            EXPECT_EQ(played[2], "voice/level8convo2") << "an empty clip entry keeps the previous clip";
        }
    }
}

TEST(GenericBox, ClappingStartsOnDayTenWhenTheSixthFollowUpIsQueued) {
    // Day 10, and day 9 with the same box as the counter-case.
    for (int levelNo : {9, 8}) {
        BoxWorld w;
        TempStore saved;
        saved.store.setInt("levelNo", levelNo);
        w.engine.setStore(&saved.store);
        w.load(
            boxScene("TextTyperGeneric { messagetoShow \"\"; secondtxt true; totalIndex 7\n"
                     "  nextTxts [ \"\" \"\" \"\" \"\" \"\" \"\" \"\" ] }"));
        w.obj("Canvas/box").setActive(true);
        w.run(9.0, kFps);
        // Empty lines: line k starts at 0.3 + k and ends at once; the sixth follow-up is queued
        // at the end of the fifth, at 5.3 s, and starts 1 s later.
        expectTimes(times(w, "AfterOneSec"), {0.3, 1.3, 2.3, 3.3, 4.3, 5.3, 6.3, 7.3}, "starts");
        // A request made when the sixth follow-up starts, rather than when it is queued, would
        // show up at 6.3 instead.
        if (levelNo == 9)
            expectTimes(directorAskedAt(w, "ClappingStart"), {5.3}, "day 10");
        else
            EXPECT_FALSE(directorAsked(w, "ClappingStart")) << levelNo;
    }
}

TEST(GenericBox, RevealsItsButtonAtTheEndOfTheFirstLineAndLeavesItShown) {
    BoxWorld w;
    w.load(
        boxScene("TextTyperGeneric { messagetoShow \"ab\"; btnTrue true; btn Canvas/btn; secondtxt true; totalIndex 2\n"
                 "  nextTxts [ cd ef ] }"));
    w.obj("Canvas/box").setActive(true);
    w.run(5.0, kFps);
    // The first line ends at 0.30 + 2 * 0.05 = 0.40. A single event means that the ends of the two
    // follow-ups did not switch the button again.
    const auto on = w.events("active", "btn");
    ASSERT_EQ(on.size(), 1u);
    EXPECT_NEAR(on[0].t, 0.40, kExact);
    EXPECT_TRUE(w.obj("Canvas/btn").live());
}

TEST(GenericBox, EveryLineStartAndEndAdvancesTheDirectorsSharedCounters) {
    BoxWorld w;
    w.load(boxScene("TextTyperGeneric { messagetoShow \"ab\"; secondtxt true; totalIndex 2; nextTxts [ cd ef ] }"));
    w.obj("Canvas/box").setActive(true);
    w.run(5.0, kFps);
    // One count for each line, follow-ups included. indexchat moves at a line's start and
    // camIndex1 at its end, so the two agree once the last line is done.
    EXPECT_EQ(LevelControl::instance->indexchat, 3);
    EXPECT_EQ(LevelControl::instance->camIndex1, 3);
}

}  // namespace
}  // namespace td::test
