// The level selection: opening and leaving it with its ad requests, choosing a day, and the
// rewarded opening of a locked day for the current visit of the menu.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"
#include "platform/Ui.h"

namespace td::test {
namespace {

class LevelSelection : public ::testing::Test {
protected:
    // `unlocked` must reach the store before the menu starts, since the locks are set from it. It
    // is a zero-based day index: 0 opens day 1, 3 opens days 1 to 4. The language panel of a run's
    // first start is answered before `playBtn` is tapped.
    void openSelection(int unlocked) {
        w.preset("UnlockedLevel", unlocked);
        w.startMenu();
        w.tap("languageBtn[1]");
        w.tap("playBtn");
    }
    double now() const { return w.engine.now(); }
    MenuWorld w;
};

TEST_F(LevelSelection, OpeningHidesTheMainPanelAndAsksForTheInterstitialAfterThreeSeconds) {
    openSelection(0);
    // The time of the recorded step is the base for the delays below. The tap has already run
    // further frames, so the engine's clock is past the opening by now.
    const double opened = w.stepTimes("MainmenuPlay").at(0);
    EXPECT_TRUE(w.live("MenuCanvas/levelSelection"));
    EXPECT_FALSE(w.live("MenuCanvas/mainMenu"));
    EXPECT_FALSE(w.live("startEnv"));
    EXPECT_TRUE(w.live("MenuCanvas/mrecLoading"));
    EXPECT_EQ(w.requests("HideMrecBanner"), 1);
    EXPECT_EQ(w.events("analytics", "LevelSelection_Start").size(), 1u);

    // Five seconds cover both delayed steps: `AdShow` at 3.0 and `LoadOff` at 4.5 after the
    // opening.
    w.run(5.0);
    ASSERT_EQ(w.stepTimes("AdShow").size(), 1u);
    EXPECT_NEAR(w.stepTimes("AdShow")[0] - opened, 3.0, 1e-6);
    ASSERT_EQ(w.stepTimes("LoadOff").size(), 1u);
    EXPECT_NEAR(w.stepTimes("LoadOff")[0] - opened, 4.5, 1e-6);
    EXPECT_FALSE(w.live("MenuCanvas/mrecLoading"));
    const auto interstitial = w.events("step", "Show_Interstitial");
    ASSERT_EQ(interstitial.size(), 1u);
    // The argument is the `mrec` flag: "0" is false, whereas the exit dialog sends "1".
    EXPECT_EQ(interstitial[0].get("arg"), "0");
}

TEST_F(LevelSelection, LeavingWithBackAsksForTheInterstitialAndTheMrecAndEndsVideoMode) {
    openSelection(0);
    // Video mode has to be on first. The menu's start already writes "false", so without this tap
    // the last check would pass even if leaving reset nothing.
    w.tap("watchVideo[5]");
    ASSERT_EQ(w.lastPref("watchvideovalue"), "true");
    // The start has made a request of its own, so the test compares with the count before the tap.
    const int mrecBefore = w.requests("ShowMrecBanner");

    w.tap("backBtn");
    EXPECT_TRUE(w.live("MenuCanvas/mainMenu"));
    EXPECT_TRUE(w.live("startEnv"));
    EXPECT_FALSE(w.live("MenuCanvas/levelSelection"));
    EXPECT_EQ(w.requests("ShowMrecBanner"), mrecBefore + 1);
    const auto interstitial = w.events("step", "Show_Interstitial");
    ASSERT_FALSE(interstitial.empty());
    EXPECT_EQ(interstitial.back().get("arg"), "0");
    EXPECT_EQ(w.lastPref("watchvideovalue"), "false");
}

TEST_F(LevelSelection, AnOpenDayStoresItsIndexAndOpensTheLoadingScreen) {
    openSelection(3);
    const auto soundsBefore = w.stepTimes("BtnSound").size();
    w.tap("day4");
    // The stored number is the zero-based index, so the button `day4` stores 3.
    EXPECT_EQ(w.lastPref("levelNo"), "3");
    EXPECT_FALSE(w.live("MenuCanvas/levelSelection"));
    EXPECT_TRUE(w.live("MenuCanvas/loadingPnl"));
    EXPECT_EQ(w.stepTimes("BtnSound").size(), soundsBefore + 2) << "a day button plays the button sound twice";
}

TEST_F(LevelSelection, ALockedDayCannotBeTouched) {
    openSelection(0);
    // `findButton` yields null for a button that is not live and interactable, so null here means
    // the day cannot be touched.
    EXPECT_EQ(w.engine.ui().findButton("day2"), nullptr);
    EXPECT_EQ(w.engine.ui().findButton("LevelSelect"), w.engine.ui().findButton("day1"));
}

TEST_F(LevelSelection, ARewardOpensTheLockedDayForThisVisitOnly) {
    openSelection(0);
    // Index 7 belongs to the button `day8`, which is tapped further down.
    w.tap("watchVideo[7]");
    EXPECT_EQ(w.lastPref("videounlock"), "7");
    EXPECT_EQ(w.lastPref("watchvideovalue"), "true");
    // The value 2 is what `GrantReward` looks for before it calls the menu; with another value the
    // reward would open nothing.
    EXPECT_EQ(w.lastPref("rewardvideo"), "2");
    EXPECT_EQ(w.requests("ShowRewardedAd"), 1);
    EXPECT_FALSE(w.dayOpen(7)) << "nothing opens before the reward";

    w.run(1.5);  // the stand-in ad manager grants the reward after a second
    EXPECT_EQ(w.requests("CompleteMethodUnlockLevel"), 1);
    EXPECT_TRUE(w.dayOpen(7));
    EXPECT_FALSE(w.dayOpen(6)) << "only the rewarded day opens";
    EXPECT_EQ(w.store.getInt("UnlockedLevel", 0), 0) << "the opening is not saved";

    // Playing the rewarded day keeps video mode.
    w.tap("day8");
    EXPECT_EQ(w.lastPref("levelNo"), "7");
    // Index 7 is not below the `videounlock` of 7, so the choice leaves video mode on.
    EXPECT_EQ(w.store.getString("watchvideovalue"), "true");

    // The next menu start locks it again and ends video mode.
    w.goAwayAndBack();
    EXPECT_FALSE(w.dayOpen(7));
    EXPECT_EQ(w.store.getString("watchvideovalue"), "false");
}

// Progress 1 opens day 2 by itself, while the reward opens index 7. Tapping `day2` chooses index
// 1, and since 1 is below 7 the day counts as normal play and video mode ends.
TEST_F(LevelSelection, ChoosingADayBelowTheRewardedOnePlaysItOutsideVideoMode) {
    openSelection(1);
    w.tap("watchVideo[7]");
    w.run(1.5);
    ASSERT_TRUE(w.dayOpen(7));

    w.tap("day2");
    EXPECT_EQ(w.lastPref("levelNo"), "1");
    EXPECT_EQ(w.lastPref("watchvideovalue"), "false");
}

TEST_F(LevelSelection, WithoutARewardedAdTheLockStaysAndVideoModeWaitsForItsReset) {
    // The request is still recorded as a step, but no reward gets scheduled, so
    // `CompleteMethodUnlockLevel` is not called.
    w.ads->rewardReady = false;
    openSelection(0);
    w.tap("watchVideo[4]");
    EXPECT_EQ(w.requests("ShowRewardedAd"), 1);
    w.run(5.0);
    EXPECT_FALSE(w.dayOpen(4));
    EXPECT_EQ(w.requests("AfterVideoLock"), 0);
    EXPECT_EQ(w.store.getString("watchvideovalue"), "true");

    w.tap("day1");  // below videounlock: played normally
    EXPECT_EQ(w.store.getString("watchvideovalue"), "false");
}

TEST_F(LevelSelection, WithoutAdObjectsTheMenuStillWorks) {
    // Both instances are withdrawn before the menu starts, so its start, the opening and the video
    // button each meet their absence.
    w.engine.setInstance("AdsManager", nullptr);
    w.engine.setInstance("AdShowInterstitial", nullptr);
    openSelection(2);
    w.tap("watchVideo[9]");
    // Long enough for the delayed ad steps of the opening, the last at 4.5 seconds, to run without
    // the ad objects too.
    w.run(5.0);
    w.tap("day3");
    EXPECT_EQ(w.lastPref("levelNo"), "2");
    EXPECT_TRUE(w.live("MenuCanvas/loadingPnl"));
}

}  // namespace
}  // namespace td::test
