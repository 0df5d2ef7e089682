// The boot screen through a whole run: the timeline of the splash, the progress line, the
// tap-to-continue button and what a second tap does.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "game/flow/SplashLoader.h"
#include "services/SimulatedAdNetwork.h"

namespace td::test {
namespace {

constexpr double kTol = 1.0 / 60 + 1e-6;  // one frame

// When SplashLoader started: the first frame of the run.
double bootStart(const GameRun& run) {
    const auto e = run.events("ad", "setSdkKey");
    return e.empty() ? 0.0 : e.front().t;
}

TEST(Boot, TimelineOfTheSplash) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(12.0);
    const double t0 = bootStart(run);
    struct Row {
        const char* what;
        double at;
    };
    const auto analyticsStart = run.where("analytics", "op", "initialize");
    const auto revenueLink = run.where("analytics", "op", "revenueLink");
    ASSERT_EQ(analyticsStart.size(), 1u);
    ASSERT_EQ(revenueLink.size(), 1u);
    EXPECT_NEAR(analyticsStart[0].t - t0, 2.0, kTol);
    EXPECT_EQ(revenueLink[0].get("status"), "linked");
    EXPECT_NEAR(revenueLink[0].t - t0, 3.0, kTol);
    EXPECT_NEAR(firstOr(run.stepTimes("GameStart")) - t0, 9.0, kTol);
    const auto shown = run.activations("tapToContinueBtn");
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front() - t0, 9.5 - 1e-6);
    EXPECT_LE(shown.front() - t0, 9.5 + 0.4 + 2 * kTol);  // once the background load is ready
}

TEST(Boot, OneProgressLinePerLoadAndASecondTapStartsNoSecondLoad) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(11.0);
    auto* splash = run.engine().find("SplashLoader")->get<SplashLoader>();
    ASSERT_TRUE(splash);
    // Two taps before the menu replaces the boot scene (both land in this frame): the continue
    // is taken once per load, so the second asks for no second ad.
    splash->invoke("TabToContinue");
    splash->invoke("TabToContinue");
    run.run(2.0);
    EXPECT_EQ(run.engine().sceneName(), "MainMenu");
    EXPECT_EQ(run.reached("AdsManager", "ShowAdIfReady").size(), 1u);
    std::size_t menuLoads = 0;
    for (const auto& e : run.where("scene", "name", "MainMenu")) menuLoads += e.get("op") == "load";
    EXPECT_EQ(menuLoads, 1u);
    std::size_t progressLines = 0;
    for (const auto& line : run.logLines()) progressLines += line == "0";
    EXPECT_EQ(progressLines, 1u);
    // The ad manager and the presenter came along into the menu.
    EXPECT_TRUE(run.engine().instance("AdsManager"));
    EXPECT_TRUE(run.engine().instance("AdShowInterstitial"));
}

TEST(Boot, TapShowsTheAppOpenAdWhenOneIsLoaded) {
    GameRun run({}, dataWithMenu());  // every load fills after 1 s
    ASSERT_TRUE(run.ok());
    run.run(10.5);
    ASSERT_TRUE(run.tap("tapToContinueBtn"));
    run.run(1.0);
    const auto shows = run.ads("show", "appOpen");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(run.ads("cover", "appOpen").size(), 1u);
    EXPECT_EQ(run.engine().sceneName(), "MainMenu");
}

TEST(Boot, StartingPastTheBootStandsForAPlayerWhoBooted) {
    GameRun run({"--start", "GamePlay"});
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    EXPECT_TRUE(run.engine().instance("AdsManager"));
    EXPECT_TRUE(run.engine().instance("AdShowInterstitial"));
    EXPECT_EQ(run.where("analytics", "op", "initialize").size(), 1u);
    EXPECT_EQ(run.where("analytics", "status", "linked").size(), 1u);
}

// The menu asks for its medium rectangle as it starts. A run started on the menu has the ad
// network up by then, as a player who waited on the boot screen has, so the rectangle shows.
TEST(Boot, AMenuStartedPastTheBootShowsItsMediumRectangle) {
    GameRun run({"--start", "MainMenu"});
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    const auto shows = run.where("ad", "op", "showMRec");
    ASSERT_FALSE(shows.empty());
    EXPECT_NE(shows.front().get("detail"), "not created") << "asked for before the network had started";
    auto* network = run.engine().services().get<SimulatedAdNetwork>();
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->shownMRec().has_value());
}

}  // namespace
}  // namespace td::test
