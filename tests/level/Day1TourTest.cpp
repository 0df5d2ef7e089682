// Day 1's tour: five stops with a closing line each, a sixth at the end, the last department
// camera on until the congratulation panel; and skipping out of it.
#include <gtest/gtest.h>

#include "support/DayWorld.h"

namespace td::test {
namespace {

// Game times of the `active` events that switched an object on (or off).
std::vector<double> switched(const World& w, const std::string& obj, bool on) {
    std::vector<double> out;
    for (const auto& e : w.events("active", obj))
        if ((e.get("on") == "true") == on) out.push_back(e.t);
    return out;
}

std::vector<double> closingLineStarts(const World& w) {
    std::vector<double> out;
    for (const auto& e : w.events("step", "TextTyper1"))
        if (e.get("name") == "AfterOneSec") out.push_back(e.t);
    return out;
}

TEST(Day1Tour, FiveStopsSixClosingLinesAndTheLastCameraStaysOn) {
    DayWorld w;
    w.startDay();
    const double congrats = w.runUntilStep("Congratstext");
    ASSERT_GE(congrats, 0.0);
    w.frames(2);

    const auto arrivals = w.stepTimes("DepartmentWiseCamOn");
    const auto leaves = w.stepTimes("MoveToSecondDepartment");
    const auto lines = closingLineStarts(w);
    ASSERT_EQ(arrivals.size(), 5u);
    ASSERT_EQ(leaves.size(), 5u);
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(lines[i] - arrivals[i], 4.3, 1e-6) << "stop " << i;
        EXPECT_NEAR(leaves[i] - arrivals[i], 8.0, 1e-6) << "stop " << i;
        // Each stop's camera is on from the boss's approach, the one before it off.
        const std::string cam = "deptCam[" + std::to_string(i) + "]";
        ASSERT_FALSE(switched(w, cam, true).empty()) << cam;
        EXPECT_LE(switched(w, cam, true).front(), arrivals[i]) << cam;
        if (i < 4) {
            ASSERT_EQ(switched(w, cam, false).size(), 1u) << cam;
            EXPECT_NEAR(switched(w, cam, false).front(), leaves[i], 1e-6) << cam;
        }
    }
    // The fifth stop's leaving runs the end of the tour instead of a sixth leg.
    ASSERT_EQ(w.stepTimes("EndConvo").size(), 1u);
    EXPECT_NEAR(w.stepTimes("EndConvo")[0], leaves[4], 1e-6);
    EXPECT_NEAR(lines[5], leaves[4] + 0.3, 1e-6);
    EXPECT_NEAR(congrats, leaves[4] + 3.0, 1e-6);
    EXPECT_TRUE(switched(w, "deptCam[4]", false).empty());
    EXPECT_TRUE(w.live("deptCam[4]"));
    EXPECT_TRUE(w.live("congratulation"));

    // One department per stop: each closing line shows its own text, in order.
    std::vector<std::string> shownFirstWords;
    const auto& ev = w.engine.trace().events();
    for (double t : lines) {
        std::string shown;
        for (const auto& e : ev)
            if (e.ev == "text" && e.get("obj") == "secondtxtType" && e.t >= t && e.t < t + 2.0) shown = e.get("text");
        shownFirstWords.push_back(shown);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string expected = w.texts->textOf("Level1End" + std::to_string(i + 1));
        EXPECT_EQ(expected.rfind(shownFirstWords[static_cast<std::size_t>(i)], 0), 0u)
            << "line " << i << " showed '" << shownFirstWords[static_cast<std::size_t>(i)] << "'";
        EXPECT_GE(shownFirstWords[static_cast<std::size_t>(i)].size(), 20u) << "line " << i;
    }
}

TEST(Day1Tour, SkippingDuringTheTourShowsTheCongratulationAtOnceAndNoAdBreakFollows) {
    DayWorld w;
    w.startDay();
    ASSERT_GE(w.runUntilStep("DepartmentWiseCamOn"), 0.0);
    w.run(1.0);
    w.tap("skipBtn");
    const auto skip = w.stepTimes("SkipLevel1");
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_TRUE(w.live("congratulation"));
    ASSERT_EQ(switched(w, "congratulation", true).size(), 1u);
    EXPECT_NEAR(switched(w, "congratulation", true)[0], skip[0], 1e-9) << "in the skip's own frame";
    EXPECT_FALSE(w.live("skipBtn"));
    EXPECT_FALSE(w.live("talkDialog"));

    w.run(200.0);
    for (const char* step : {"AdBreakStart", "AdCall", "SecondConvo", "MoveToSecondDepartment", "EndConvo"}) {
        for (double t : w.stepTimes(step)) EXPECT_LT(t, skip[0]) << step << " ran after the skip";
    }
    for (double t : switched(w, "adbreak", true)) EXPECT_LT(t, skip[0]) << "an ad-break warning after the skip";
    EXPECT_EQ(w.stepTimes("Congratstext").size(), 1u);
}

// Skipping while the guides walk a leg: they finish it (the skip does not stop them), but
// their arrival must not start the tour again behind the congratulation panel, which would
// type closing lines over it and bring it back once the player has pressed it.
TEST(Day1Tour, ASkipDuringALegLeavesTheTourOverWhenTheGuidesArrive) {
    DayWorld w;
    w.startDay();
    ASSERT_GE(w.runUntilStep("MoveToSecondDepartment"), 0.0);
    w.run(0.5);
    ASSERT_EQ(w.stepTimes("DepartmentWiseCamOn").size(), 1u);
    w.tap("skipBtn");
    w.run(30.0);  // the player reads the panel a while; the guides arrive meanwhile
    EXPECT_EQ(w.stepTimes("DepartmentWiseCamOn").size(), 2u) << "the boss still walks to the next stop";
    w.tap("congratsBtn");
    w.run(60.0);
    EXPECT_EQ(w.stepTimes("SecondConvo").size(), 1u);
    EXPECT_EQ(switched(w, "talkDialogSeperate", true).size(), 1u);
    EXPECT_EQ(switched(w, "congratulation", true).size(), 1u);
    EXPECT_TRUE(w.live("joystick"));
}

// A skip in the pause between two opening lines: the next line was already due on the box,
// which is hidden now; it must start nothing (no typing sound left looping on a hidden box, no
// camera cut to a speaker).
TEST(Day1Tour, ASkipBetweenOpeningLinesLeavesTheHiddenBoxSilent) {
    DayWorld w;
    w.startDay();
    ASSERT_GE(w.runUntilStep("skipTrue"), 0.0);
    while (w.stepTimes("InvokeStop").empty()) w.frames(1);  // the first line has just ended
    w.tap("skipBtn");
    const double skip = w.stepTimes("SkipLevel1").at(0);
    w.run(10.0);
    for (const auto& e : w.events("audio", "talkDialog")) {
        if (e.t > skip) {
            EXPECT_NE(e.get("op"), "play") << "at " << e.t;
        }
    }
    for (const auto& e : w.events("place", "Level1origCam")) EXPECT_LT(e.t, skip) << "camera moved after the skip";
    EXPECT_TRUE(w.stepTimes("ConvoEnd").empty());
}

// A skip cancels the step that would have ended what is on screen: a tour fade (1.5 s, after
// the opening conversation or when the guides leave a stop) or the ad-break warning (3.4 s
// before its ad). Whatever it was goes with the skip, so the congratulation panel, the walk
// and the post-ads button are seen, not hidden for the rest of the day.
TEST(Day1Tour, NothingASkipCancelledStaysOnScreen) {
    struct Case {
        const char* when;
        const char* after;  // the step that put it up
        const char* shown;  // the object left up by the cancelled step
    };
    const Case cases[] = {
        {"the fade after the opening conversation", "ConvoEnd", "fadeIn"},
        {"the fade of a leg of the tour", "MoveToSecondDepartment", "fadeIn"},
        {"the ad-break warning", "AdBreakStart", "adbreak"},
    };
    for (const Case& c : cases) {
        DayWorld w;
        w.startDay();
        ASSERT_GE(w.runUntilStep(c.after), 0.0) << c.when;
        w.run(0.5);
        ASSERT_TRUE(w.live(c.shown)) << c.when << ": " << c.shown << " is up when the player skips";
        w.tap("skipBtn");
        ASSERT_EQ(w.stepTimes("SkipLevel1").size(), 1u) << c.when;
        w.run(5.0);
        EXPECT_FALSE(w.live(c.shown)) << c.when;
        EXPECT_TRUE(w.live("congratulation")) << c.when;
        w.tap("congratsBtn");
        EXPECT_TRUE(w.live("joystick")) << c.when;
        EXPECT_FALSE(w.live("fadeIn")) << c.when;
        EXPECT_FALSE(w.live("adbreak")) << c.when;
    }
}

// The video reward and the skip button end the introduction the same way.
TEST(Day1Tour, WatchVideoAndTheRewardDoWhatTheSkipDoes) {
    for (const char* step : {"WatchVideo", "CompleteMethodUnlockLevel"}) {
        DayWorld w;
        w.startDay();
        w.run(2.5);  // before the ad-break timer has even started
        w.obj("GameController").component("LevelControl")->invoke(step);
        EXPECT_EQ(w.stepTimes("SkipLevel1").size(), 1u) << step;
        EXPECT_TRUE(w.live("congratulation")) << step;
        w.run(60.0);
        EXPECT_TRUE(w.stepTimes("AdBreakStart").empty()) << step;
        EXPECT_TRUE(w.stepTimes("TimerStart").empty()) << step << ": the pending timer start went with the skip";
    }
}

TEST(Day1Tour, TheBossSeatEndsWalkingOnTheFirstEntryAndTheBackViewFollows) {
    DayWorld w;
    w.startDay();
    w.run(4.0);
    w.tap("skipBtn");
    w.tap("congratsBtn");
    ASSERT_TRUE(w.live("joystick"));
    GameObject& player = w.obj("player");
    const Vec3 seat = w.obj("bossseatZone").transform().position();
    player.transform().setPosition({seat.x, 0.0f, seat.z});
    w.frames(1);
    const auto seated = w.stepTimes("Level1ConrolDisActive");
    ASSERT_EQ(seated.size(), 1u);
    for (const char* off : {"walkPlayerControl", "aim", "joystick", "bosstrigger"}) EXPECT_FALSE(w.live(off)) << off;
    for (const char* on : {"bossSitView", "bossOnchair", "postbtn"}) EXPECT_TRUE(w.live(on)) << on;

    // Out of the zone and back in: the zone is gone, nothing happens again.
    player.transform().setPosition({seat.x - 6.0f, 0.0f, seat.z});
    w.frames(2);
    player.transform().setPosition({seat.x, 0.0f, seat.z});
    w.run(4.0);
    EXPECT_EQ(w.stepTimes("Level1ConrolDisActive").size(), 1u);
    ASSERT_EQ(w.stepTimes("BackView").size(), 1u);
    EXPECT_NEAR(w.stepTimes("BackView")[0] - seated[0], 3.0, 1e-6);
    EXPECT_TRUE(w.live("bossbackView"));
    EXPECT_FALSE(w.live("bossSitView"));

    // Posting the ads ends the day: caption, then the closing fade and the level-complete panel.
    w.tap("postbtn");
    EXPECT_TRUE(w.live("adsPosted"));
    w.tap("adsPostedBtn");
    const double done = w.stepTimes("Day1Completed").at(0);
    EXPECT_TRUE(w.live("day1txt"));
    const double complete = w.runUntilStep("LevelCompleteFunction", w.engine.clock().gameTime + 10.0);
    EXPECT_NEAR(complete - done, 3.0 + 2.5, 1e-6);
    w.frames(1);
    EXPECT_TRUE(w.live("LevelComplete"));
}

}  // namespace
}  // namespace td::test
