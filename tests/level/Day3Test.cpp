// Day 3 through its trace: the opening's title, entrance and boss cameras, HR sitting down,
// the walking controls live only between the boss's last line and the HR desk, the posted
// ads and the closing; and the completion step's card for each day that posts.
#include <gtest/gtest.h>

#include "game/level/Day3.h"
#include "game/level/LevelControl.h"
#include "support/DayScript.h"

namespace td::test {
namespace {

double first(const std::vector<double>& times) { return times.empty() ? -1.0 : times.front(); }

TEST(Day3, TheDayRunsItsStepsAtTheirTimes) {
    DayWorld w(2);
    w.startDay();
    const double talkSeconds = boxSeconds(w, "convoPanel");  // before the box has changed its fields
    w.run(10.0);
    const double start = w.directorStart();
    struct Seen {
        const char* obj;
        bool on;
        double after;
    };
    for (const Seen& s : {Seen{"day3start", true, 0.0}, Seen{"day3start", false, 3.0}, Seen{"camenterance", true, 3.0},
                          Seen{"camenterance", false, 9.0}, Seen{"camBoss", true, 9.0}, Seen{"hrStart", true, 9.0}})
        EXPECT_NEAR(first(w.activations(s.obj, s.on)) - start, s.after, kFrameTolerance)
            << s.obj << (s.on ? " on" : " off");
    for (const char* control : {"walkPlayerControl", "aim", "joystick"})
        EXPECT_TRUE(w.activations(control).empty()) << control;

    w.tap("hrStartBtn");
    const double button = first(w.stepTimes("InstructionPanelBtn"));
    EXPECT_NEAR(first(w.stepTimes("HrSitting")), button, 1e-9);
    const double active = w.runUntilStep("Level3ConrolActive");
    EXPECT_NEAR(first(w.activations("lvl3sittHr")) - button, 4.0, 1e-6);
    const double talk = first(w.activations("convoPanel"));
    EXPECT_NEAR(talk - button, 6.0, 1e-6);
    EXPECT_NEAR(active - talk, talkSeconds + 1.5, 1e-6);
    for (const char* control : {"walkPlayerControl", "aim", "joystick", "basicZonelvl3"})
        EXPECT_TRUE(w.live(control)) << control;

    enterZone(w, "hrseat");
    ASSERT_EQ(w.stepTimes("Level3ConrolDisActive").size(), 1u);
    for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_FALSE(w.live(control)) << control;
    EXPECT_TRUE(w.live("hrSitView"));
    w.tap("postbtnhr");
    EXPECT_TRUE(w.live("adsPosted"));
    EXPECT_FALSE(w.buttonLive("adsPostedBtn")) << "day 1's button closes the panel on day 1 only";
    w.tap("adsPostedBtnHr");
    const double done = first(w.stepTimes("Day3Completed"));
    EXPECT_TRUE(w.live("day3txt"));
    EXPECT_FALSE(w.buttonLive("postbtnhr")) << "a second post would complete the day twice";
    const double complete = w.runUntilStep("LevelCompleteFunction");
    EXPECT_NEAR(first(w.stepTimes("FadeFunction")) - done, 3.0, 1e-6);
    EXPECT_NEAR(complete - done, 5.5, 1e-6);
}

// Day 3's completion closes the posted-ads panel of every day that posts, with that day's card.
TEST(Day3, TheCompletionShowsTheCardOfTheDayThatPosted) {
    struct Case {
        int levelNo;
        const char* card;  // null: no card and no backdrop
    };
    for (const Case c :
         {Case{2, "day3txt"}, Case{12, "day13completed"}, Case{16, nullptr}, Case{0, "day1txt"}, Case{8, "day1txt"}}) {
        DayWorld w(c.levelNo);
        w.startDay();
        w.frames(2);
        // A day that opens with a title of its own takes it down first.
        for (int frame = 0; frame < 600 && w.live("bgTxt"); ++frame) w.frames(1);
        ASSERT_NE(LevelControl::instance, nullptr);
        LevelControl::instance->invoke(day3::kPostingDone);
        const double done = first(w.stepTimes("Day3Completed"));
        for (const char* card : {"day3txt", "day13completed", "day1txt"})
            EXPECT_EQ(w.live(card), c.card && std::string(card) == c.card) << card << " on level index " << c.levelNo;
        EXPECT_EQ(w.live("bgTxt"), c.card != nullptr) << "level index " << c.levelNo;
        w.run(3.1);
        EXPECT_NEAR(first(w.stepTimes("FadeFunction")) - done, 3.0, 1e-6) << "level index " << c.levelNo;
    }
}

}  // namespace
}  // namespace td::test
