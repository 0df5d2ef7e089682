// Days 8 to 11 through their traces: day 8's four introductions one after another with the
// door opened at each change, day 9's desk and employee of the month with the desk's zone live
// only after the boss's talk, day 10's applause timed from the speech's last line, and Jack's
// silent visit on day 11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/dialogue/TextTyperGeneric.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/LocalizedText.h"
#include "support/DayScript.h"

namespace td::test {
namespace {

// Gives -1 for an empty list, so an event that never happened shows up as a badly wrong difference
// in the timing checks instead of reading past the end of the list.
double first(const std::vector<double>& times) { return times.empty() ? -1.0 : times.front(); }

// An object without an Animator reads as false, just like a flag that is not set. Use it for flags
// expected to be true: an expected false would also pass with no Animator there.
bool flag(DayWorld& w, const char* who, const char* name) {
    auto* a = w.obj(who).get<Animator>();
    return a && a->getBool(name);
}

// The door's animation flag `name` was set to `value` at game time `t`.
bool doorSetAt(DayWorld& w, double t, const char* name, const char* value) {
    // Searches the trace, not the present state, so a change that has since been undone is still
    // found. Trace values are text, which is why the caller passes "true" and not a bool.
    for (const auto& e : w.where("anim", "obj", "doorLvl4"))
        if (std::abs(e.t - t) < 1e-6 && e.get("name") == name && e.get("value") == value) return true;
    return false;
}

// Each runUntilStep call moves the game on, so the checks must stay in the order of the day. The
// times of events on the way are read back from the trace afterwards.
TEST(Day8, TheFourNewcomersComeInOneAfterAnother) {
    // The argument counts days from zero: 7 is day 8.
    DayWorld w(7);
    w.startDay();
    struct Newcomer {
        const char *person, *box, *ended;
        double boxSeconds;
    };
    // One row for each newcomer, in order of entry: the person, their text box, and the step that
    // ends their turn. The same step starts the next one's wait. The seconds are filled in below
    // because they need the running world.
    Newcomer newcomers[] = {{"introcandid1", "firstIntro", "Secondcandid", 0},
                            {"introcandid2", "secondIntro", "Thirdcandid", 0},
                            {"introcandid3", "thirdIntro", "Fourthcandid", 0},
                            {"introcandid4", "fourthIntro", "FourthcandidateOut", 0}};
    // Box lengths are worked out from the scene's own boxes, so the checks below only fix the
    // pauses around them.
    for (Newcomer& n : newcomers) n.boxSeconds = boxSeconds(w, n.box);
    const double bossSeconds = boxSeconds(w, "convoPanellvl8");

    // Waits measured from the director's start may be off by a frame's tolerance. Later ones lie
    // between two traced times and must agree within 1e-6.
    EXPECT_NEAR(w.runUntilStep("Level8ConrolActive") - w.directorStart(), 8.0, kFrameTolerance);
    EXPECT_TRUE(w.live("startPanellvl8"));
    EXPECT_TRUE(w.live("joystick")) << "the player may walk while the start panel is shown";
    w.tap("startPanellvl8Btn");
    EXPECT_FALSE(w.live("startPanellvl8"));
    enterZone(w, "devbosslvl8");
    EXPECT_FALSE(zoneLive(w, "devbosslvl8"));
    const double convoEnd = w.runUntilStep("ConvoEndLvl8");
    EXPECT_NEAR(convoEnd - first(w.activations("convoPanellvl8")), bossSeconds + 2.0, 1e-6);

    // The waits form a chain: each newcomer is timed from the end before, the first from the end
    // of the boss's talk.
    double previousEnd = convoEnd;
    for (std::size_t i = 0; i < 4; ++i) {
        const Newcomer& n = newcomers[i];
        // Run to the end of this turn first; only then does the trace hold both the entry and the
        // box of this newcomer.
        const double ended = w.runUntilStep(n.ended);
        const double comes = first(w.activations(n.person));
        // The first newcomer follows the talk after 5 seconds, the others follow the one before
        // after 3. For a box of 10 seconds, one later turn therefore takes 3 + 6 + 10 + 1 = 20
        // seconds from end to end.
        EXPECT_NEAR(comes - previousEnd, i == 0 ? 5.0 : 3.0, 1e-6) << n.person;
        const double box = first(w.activations(n.box));
        EXPECT_NEAR(box - comes, 6.0, 1e-6) << n.box;
        EXPECT_NEAR(ended - box, n.boxSeconds + 1.0, 1e-6) << n.box;
        if (i > 0) {  // at the change: the door opened (the door's own zone closes it behind them)
            EXPECT_TRUE(doorSetAt(w, previousEnd, "dooropen", "true")) << n.person;
            EXPECT_TRUE(doorSetAt(w, previousEnd, "doorclose", "false")) << n.person;
        }
        previousEnd = ended;
    }
    const double out = previousEnd;
    const double complete = w.runUntilStep("LevelCompleteFunction");
    // All four times count from the last newcomer's end: title on at 0, off at 2.5, fade at 6,
    // level complete at 8.5, which is 2.5 after the fade.
    EXPECT_NEAR(first(w.activations("day8completed")) - out, 0.0, 1e-6);
    EXPECT_NEAR(first(w.activations("day8completed", false)) - out, 2.5, 1e-6);
    EXPECT_NEAR(first(w.stepTimes("FadeFunctionCG")) - out, 6.0, 1e-6);
    EXPECT_NEAR(complete - out, 8.5, 1e-6);
    for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_FALSE(w.live(control)) << control;
}

TEST(Day9, TheDeskWaitsForTheBossAndTheEmployeeOfTheMonthClosesTheDay) {
    DayWorld w(8);
    w.startDay();
    const double bossSeconds = boxSeconds(w, "convoPanellvl9");
    EXPECT_NEAR(w.runUntilStep("Level9ConrolActive") - w.directorStart(), 2.0, kFrameTolerance);
    EXPECT_FALSE(zoneLive(w, "hrlvl9")) << "the desk is not the way before the boss has talked";
    // The player walks off with the start panel open: the conversation puts it away, so it
    // cannot lie under the desk's notices later.
    EXPECT_TRUE(w.live("startPanellvl9"));
    // Entering without tapping the start panel away first is deliberate: the next check needs the
    // panel still open at this moment.
    enterZone(w, "bosslvl9");
    EXPECT_FALSE(w.live("startPanellvl9"));
    const double convoEnd = w.runUntilStep("ConvoEndLvl9");
    EXPECT_NEAR(convoEnd - first(w.activations("convoPanellvl9")), bossSeconds + 2.0, 1e-6);
    EXPECT_TRUE(w.live("joystick"));
    EXPECT_TRUE(w.live("arrowTohr"));
    EXPECT_FALSE(zoneLive(w, "bosslvl9")) << "walking back to the boss must not start the talk again";
    EXPECT_FALSE(w.live("bossViewlvl9"));

    enterZone(w, "hrlvl9");
    EXPECT_FALSE(w.live("joystick"));
    EXPECT_TRUE(w.live("hrSitViewlvl9"));
    w.tap("postbtnhrlvl9");
    EXPECT_TRUE(w.live("datasendNoti"));
    // Neither the start panel nor the notice says what only the boss says: their texts are none
    // of his lines.
    const auto* box = w.obj("convoPanellvl9").get<TextTyperGeneric>();
    ASSERT_NE(box, nullptr);
    // A copy, so the box keeps its own list. The first line's id lives in languageId, apart from
    // the follow-up lines, and has to be added by hand.
    std::vector<std::string> bossLines = box->nextTxts;
    bossLines.push_back(box->languageId);
    for (const char* panel : {"startPanellvl9", "datasendNoti"})
        for (const auto& part : w.obj(panel).children())
            if (const auto* words = part->get<LocalizedText>()) {
                // Text ids are compared, not the shown words, so the check does not depend on the
                // language. Only direct children of the panel are looked at.
                EXPECT_EQ(std::count(bossLines.begin(), bossLines.end(), words->textId), 0)
                    << panel << " repeats the boss's " << words->textId;
            }
    w.tap("datasendNotiBtn");
    for (const char* gone : {"postbtnhrlvl9", "datasendNoti", "hrSitViewlvl9"}) EXPECT_FALSE(w.live(gone)) << gone;
    EXPECT_TRUE(w.live("bossViewlvl9"));
    EXPECT_TRUE(w.live("employMnth"));
    w.tap("employMnthBtn");
    // Nothing runs the game between the tap and this line, so the tap itself must already have
    // brought the step about; otherwise the time is -1 and the checks below fail.
    const double closed = first(w.stepTimes("Level9Complete"));
    EXPECT_FALSE(w.live("employMnth"));
    const double complete = w.runUntilStep("LevelCompleteFunction");
    EXPECT_NEAR(first(w.stepTimes("FadeFunctionCG")) - closed, 1.0, 1e-6);
    EXPECT_NEAR(complete - closed, 3.5, 1e-6);
}

TEST(Day10, FreyaStandsAndTheOthersApplaudAsTheSpeechEnds) {
    DayWorld w(9);
    w.startDay();
    const std::vector<std::string> lines = boxLines(w, "bossSpeak");
    // Must hold before lines[6] and lines.back() are used below.
    ASSERT_EQ(lines.size(), 8u);
    const double speechSeconds = boxSeconds(w, "bossSpeak");
    // Typing takes 0.05 seconds per UTF-16 unit, so the last line starts that much before the
    // speech's end. With 40 units it starts 2 seconds before. Both starts are offsets from the
    // moment the box opens, not game times.
    const double lastLineStarts = speechSeconds - 0.05 * static_cast<double>(utf16Length(lines.back()));
    // Steps back once more, over the 1 second pause between lines and the typing of the seventh
    // line (index 6). With 60 units that is 1 + 3 = 4 seconds before the last line starts.
    const double lineSevenStarts = lastLineStarts - 1.0 - 0.05 * static_cast<double>(utf16Length(lines[6]));
    EXPECT_NEAR(w.runUntilStep("Level10ConrolActive") - w.directorStart(), 4.0, kFrameTolerance);
    EXPECT_TRUE(w.live("camActual10"));
    EXPECT_FALSE(w.live("camAnimlvl10"));
    w.tap("startPanellvl10Btn");
    const double speech = first(w.activations("bossSpeak"));
    const double stand = w.runUntilStep("ClappingStart");
    // A line is queued at the start of the pause before it, hence one second less than the start
    // of its typing.
    EXPECT_NEAR(stand - speech, lineSevenStarts - 1.0, 1e-6) << "Freya stands as the seventh line is queued";
    EXPECT_TRUE(flag(w, "freyalvl10", "stand"));
    const double applause = w.runUntilStep("AfterfewsecondStand");
    EXPECT_NEAR(applause - stand, 2.0, 1e-6);
    for (const char* who : {"jacklvl10", "lillylvl10", "harrylvl10"}) EXPECT_TRUE(flag(w, who, "clapping")) << who;
    const double end = w.runUntilStep("ConvoEndLvl10");
    EXPECT_NEAR(end - speech, speechSeconds + 2.0, 1e-6);
    EXPECT_NEAR(w.runUntilStep("FadeFunctionCG") - end, 3.0, 1e-6);
    // Asks the trace and not the live state, so a control switched on and off again during the day
    // would fail here too.
    for (const char* control : {"walkPlayerControl", "aim", "joystick"})
        EXPECT_TRUE(w.activations(control).empty()) << control;
}

TEST(Day11, JackVisitsTheDeskAndTheChatIsSilent) {
    DayWorld w(10);
    w.startDay();
    const double chatSeconds = boxSeconds(w, "level11Chat");
    const double jack = w.runUntilStep("JackToHR");
    // With false the trace is asked for the moment of switching off. That lies before the step
    // just reached, so it is already recorded.
    const double titleOff = first(w.activations("day11start", false));
    EXPECT_NEAR(titleOff - w.directorStart(), 5.0, kFrameTolerance);
    EXPECT_NEAR(jack - titleOff, 3.0, 1e-6);
    EXPECT_TRUE(w.live("hrCam11"));
    EXPECT_FALSE(w.live("orignalJack"));
    const double chat = w.runUntilStep("Level11ChatStart");
    EXPECT_NEAR(chat - jack, 8.0, 1e-6);
    const double back = w.runUntilStep("JackReturn11");
    EXPECT_NEAR(back - chat, chatSeconds + 1.0, 1e-6);
    EXPECT_TRUE(w.where("audio", "obj", "level11Chat").empty()) << "from day 11 on the boxes make no sound";
    const double complete = w.runUntilStep("LevelCompleteFunction");
    // Both times count from Jack's return: the title goes off after 1.5 seconds and the level is
    // complete after 8.5.
    EXPECT_NEAR(first(w.activations("day11completed", false)) - back, 1.5, 1e-6);
    EXPECT_NEAR(complete - back, 8.5, 1e-6);
}

}  // namespace
}  // namespace td::test
