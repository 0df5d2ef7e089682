// Day 1's opening: the five-line greeting ends in ConvoEnd at a time fixed by the texts of the
// current language; the skip button appears at 3 s; the player cannot walk before the
// congratulation panel's button.
#include <gtest/gtest.h>

#include "game/dialogue/Utf16Steps.h"
#include "platform/Animator.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The expected time is computed from the texts of each language, so a translation may change
// length without breaking the test. Only the sum over the five lines matters, not how it is
// divided among them.
TEST(Day1Opening, ConvoEndComesAfterTheFiveLinesInEveryLanguage) {
    for (int language = 0; language < static_cast<int>(kLanguages.size()); ++language) {
        DayWorld w(0, language);
        std::size_t units = 0;
        for (const char* id : {"Level1convo1", "Level1convo2", "Level1convo3", "Level1convo4", "Level1convo5"}) {
            const std::string line = w.texts->textOf(id);
            ASSERT_FALSE(line.empty()) << id << " in language " << language;
            units += utf16Length(line);
        }
        w.startDay();
        const double convoEnd = w.runUntilStep("ConvoEnd");
        const double start = w.directorStart();
        ASSERT_GE(convoEnd, 0.0) << "language " << language;
        // With 200 units in total the step is due 1 + 1 + 10 + 10 = 22 s after the start, and 20
        // more units delay it by one second.
        EXPECT_NEAR(convoEnd - start, 1.0 + 1.0 + 0.05 * static_cast<double>(units) + 10.0, 1e-4)
            << "language " << language << ", " << units << " UTF-16 units";
        // The guides set off: the tour camera takes over from the conversation camera.
        EXPECT_TRUE(w.live("bossCam"));
        EXPECT_FALSE(w.live("Level1origCam"));
    }
}

TEST(Day1Opening, TheSkipButtonIsNotLiveBeforeThreeSeconds) {
    DayWorld w;
    w.startDay();
    w.frames(1);
    const double start = w.directorStart();
    // Stopping half a frame early keeps rounding in the summed clock from deciding whether the
    // frame at 3 s is still tested. The last frame that must show no button is the one at about
    // 2.98 s.
    while (w.engine.clock().gameTime < start + 3.0 - kFrame / 2) {
        ASSERT_FALSE(w.buttonLive("skipBtn")) << "at " << w.engine.clock().gameTime - start << " s";
        w.frames(1);
    }
    w.frames(1);
    EXPECT_TRUE(w.buttonLive("skipBtn"));
    // The recorded step time is checked more tightly than the button, which is only looked at once
    // per frame.
    ASSERT_EQ(w.stepTimes("skipTrue").size(), 1u);
    EXPECT_NEAR(w.stepTimes("skipTrue")[0] - start, 3.0, 1e-6);
}

TEST(Day1Opening, WalkingControlsStayOffUntilTheCongratulationButton) {
    DayWorld w;
    w.startDay();
    ASSERT_GE(w.runUntilStep("Congratstext"), 0.0);
    // The extra frames give a control that is switched on shortly after the panel appears time to
    // show up.
    w.frames(30);
    for (const char* control : {"walkPlayerControl", "aim", "joystick"}) {
        EXPECT_FALSE(w.live(control)) << control;
        // Being off now does not prove that a control stayed off, so the trace must also hold no
        // switch of it in either direction.
        EXPECT_TRUE(w.events("active", control).empty()) << control << " was never switched before the button";
    }
    EXPECT_TRUE(w.buttonLive("congratsBtn"));
    w.tap("congratsBtn");
    for (const char* control : {"walkPlayerControl", "aim", "joystick", "bosstrigger"})
        EXPECT_TRUE(w.live(control)) << control;
    EXPECT_FALSE(w.live("congratulation"));
    EXPECT_FALSE(w.live("level1data"));
    // Open and closed are two separate flags on the door's animator, so both are checked; setting
    // one does not clear the other.
    for (const char* door : {"entranceDoor", "doorLvl4", "conferenceDoor"}) {
        auto* a = w.obj(door).get<Animator>();
        ASSERT_NE(a, nullptr) << door;
        EXPECT_TRUE(a->getBool("doorclose")) << door;
        EXPECT_FALSE(a->getBool("dooropen")) << door;
    }
}

}  // namespace
}  // namespace td::test
