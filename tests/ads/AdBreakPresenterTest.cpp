// The ad-break presenter: panel, interstitial 0.8 s later, panel off 0.8 s after that, on real
// time (also while paused); the medium rectangle with it or in its place; mrecEnable.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "game/ads/AdShowInterstitial.h"
#include "services/SimulatedAdNetwork.h"

namespace td::test {
namespace {

constexpr double kTol = 1.0 / 60 + 1e-6;

TEST(AdBreakPresenter, PauseWithAnInterstitialRunsThePanelOnRealTime) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(2.0);  // the interstitial has loaded
    run.call("LevelControl", "PauseBtn");
    const double pausedAt = run.engine().now();
    run.run(3.0);
    const auto on = run.where("active", "obj", "adShowPanel");
    ASSERT_EQ(on.size(), 2u);
    const auto shows = run.ads("show", "interstitial");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NEAR(shows[0].rt - on[0].rt, 0.8, kTol);
    EXPECT_NEAR(on[1].rt - on[0].rt, 1.6, kTol);
    EXPECT_EQ(on[1].get("on"), "false");
    // The MREC comes with the interstitial, after it.
    std::vector<double> mrec;
    for (const auto& e : run.ads("showMRec")) mrec.push_back(e.rt);
    ASSERT_EQ(mrec.size(), 1u);
    EXPECT_NEAR(mrec[0], shows[0].rt, 1e-9);
    EXPECT_EQ(run.engine().now(), pausedAt);  // all of it while the game stood still
}

TEST(AdBreakPresenter, WithoutAnInterstitialOnlyTheMrecAndOnlyWhenAsked) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    ASSERT_TRUE(AdShowInterstitial::instance);
    AdShowInterstitial::instance->Show_Interstitial(false);
    run.run(2.0);
    EXPECT_TRUE(run.ads("showMRec").empty());
    AdShowInterstitial::instance->Show_Interstitial(true);
    EXPECT_EQ(run.ads("showMRec").size(), 1u);  // at once
    run.run(2.0);
    EXPECT_TRUE(run.activations("adShowPanel").empty());
}

TEST(AdBreakPresenter, TwoRequestsHalfASecondApartRunTwoRoutines) {
    GameRun run({}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    AdShowInterstitial::instance->Show_Interstitial(false);
    const double first = run.engine().clock().realTime;
    run.run(0.5);
    AdShowInterstitial::instance->Show_Interstitial(false);
    run.run(3.0);
    std::vector<double> asked;
    for (const auto& e : run.where("step", "name", "ShowInterstitial")) asked.push_back(e.rt - first);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NEAR(asked[0], 0.8, kTol);
    EXPECT_NEAR(asked[1], 1.3, kTol);
    const auto panel = run.where("active", "obj", "adShowPanel");
    ASSERT_EQ(panel.size(), 2u);  // shown by the first; the second finds it shown
    EXPECT_NEAR(panel[1].rt - first, 1.6, kTol);
    // The second ask finds no ad: the first was shown and its replacement is still loading.
    const auto lines = run.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "interstial Not Ready."), lines.end());
}

// mrecEnable and the loading screen's LoadingBar both carry the MREC while active.
TEST(AdBreakPresenter, MrecFollowsAPanelThatCarriesIt) {
    for (const char* carrier : {"mrecEnable", "LoadingBar"}) {
        GameRun run({}, dataWithMenu());
        ASSERT_TRUE(run.ok());
        run.run(1.5);
        GameObject& panel = run.engine().createObject("mrecPanel");
        panel.setActive(false);
        panel.addComponent(carrier);
        panel.setActive(true);
        auto* network = run.engine().services().get<SimulatedAdNetwork>();
        ASSERT_EQ(network->mrecs().size(), 1u);
        EXPECT_TRUE(network->mrecs().begin()->second.visible) << carrier;
        panel.setActive(false);
        EXPECT_FALSE(network->mrecs().begin()->second.visible) << carrier;
    }
}

TEST(AdBreakPresenter, AppOpenPanelShowsForOneAndAHalfRealSeconds) {
    GameRun run({}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    run.engine().setTimeScale(0.0);
    AdShowInterstitial::instance->Show_Appopen();
    run.run(2.0);
    const auto panel = run.where("active", "obj", "adShowPanelopen");
    ASSERT_EQ(panel.size(), 2u);
    EXPECT_NEAR(panel[1].rt - panel[0].rt, 1.5, kTol);
    EXPECT_TRUE(run.ads("show").empty());  // it shows no ad by itself
}

}  // namespace
}  // namespace td::test
