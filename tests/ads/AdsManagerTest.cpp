// The ad manager over the simulated network: backoff, reloads, the rewarded ad and its reward,
// the banner, the app-open fallback, and the SDK key kept out of every trace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "flow/GameRun.h"
#include "game/ads/AdsManager.h"
#include "game/state/BuildSettings.h"
#include "services/SimulatedAdNetwork.h"

namespace td::test {
namespace {

// Waits end on a frame boundary, so an action may come up to one frame after it is due; the small
// rest absorbs rounding.
constexpr double kTol = 1.0 / 60 + 1e-6;

// Game-time gaps between each failed load of a format and the load that follows it.
std::vector<double> retryDelays(const GameRun& run, const std::string& format) {
    std::vector<double> delays;
    const auto& all = run.trace();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].ev != "ad" || all[i].get("op") != "loadFailed" || all[i].get("format") != format) continue;
        // The first later load of the same format is taken as the retry. A failure still waiting
        // for its retry when the run ends adds nothing, so there can be fewer delays than
        // failures.
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[j].ev == "ad" && all[j].get("op") == "load" && all[j].get("format") == format) {
                delays.push_back(all[j].t - all[i].t);
                break;
            }
    }
    return delays;
}

TEST(AdsManager, FailedLoadsBackOffExponentiallyUpToSixtyFourSeconds) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    // Long enough for the seven waits checked below, which add up to 190 s, and the load times
    // between them.
    run.run(200.0);
    for (const char* format : {"interstitial", "rewarded"}) {
        auto delays = retryDelays(run, format);
        ASSERT_GE(delays.size(), 7u) << format;
        // The size was asserted first because resize would otherwise fill a short list with zeros.
        delays.resize(7);
        // The wait doubles with each failure in a row and stops growing at 64, so the seventh
        // equals the sixth.
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(delays[static_cast<std::size_t>(i)], expected[i], kTol) << format << " #" << i;
    }
}

TEST(AdsManager, ASuccessResetsTheBackoffAndPauseHoldsARetry) {
    TempDir dir("ads");
    // The answers are used up in order: the first three serve the start of the run, the fourth
    // fails the reload after the ad was shown, and the fifth fills its retry.
    const std::string file =
        dir.write("ads.json", R"({"interstitial": {"loads": ["NO_FILL", "NO_FILL", "fill", "NO_FILL", "fill"]}})");
    GameRun run({"--ads", file}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(12.0);  // fail, 2 s, fail, 4 s, fill
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_EQ(AdsManager::instance->retryAttempts(AdFormat::Interstitial), 0);
    AdsManager::instance->ShowInterstitial();  // shown, dismissed, reloaded at once -> fails
    // Shorter than the 2 s wait, so the pause below begins while a retry is pending.
    run.run(1.5);
    EXPECT_EQ(AdsManager::instance->retryAttempts(AdFormat::Interstitial), 1);
    run.engine().setTimeScale(0.0);
    run.run(5.0);  // the 2 s retry waits on game time
    const auto loadsWhilePaused = run.ads("load", "interstitial").size();
    run.engine().setTimeScale(1.0);
    run.run(3.0);
    // A retry that had run during the pause would already be in loadsWhilePaused, and the resumed
    // 3 s would add none. It fills, so no further load follows.
    EXPECT_EQ(run.ads("load", "interstitial").size(), loadsWhilePaused + 1);
    const auto delays = retryDelays(run, "interstitial");
    // One delay for each scripted NO_FILL. They are measured in game time, so the 5 s of pause do
    // not show in the third.
    ASSERT_EQ(delays.size(), 3u);
    EXPECT_NEAR(delays[0], 2.0, kTol);
    EXPECT_NEAR(delays[1], 4.0, kTol);
    EXPECT_NEAR(delays[2], 2.0, kTol);  // counted again from 1 after the success
}

TEST(AdsManager, RewardedDisplayFailureReloadsAtOnceAndKeepsTheCounter) {
    TempDir dir("ads");
    GameRun run({"--ads", dir.write("ads.json", R"({"rewarded": {"shows": ["DISPLAY_FAILED"]}})")}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    const auto loadsBefore = run.ads("load", "rewarded").size();
    AdsManager::instance->ShowRewardedAd();
    // Much shorter than the first backoff wait of 2 s, so a load seen within it cannot be a
    // delayed retry.
    run.run(0.1);
    const auto lines = run.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Rewarded ad failed to display with error code: DISPLAY_FAILED"),
              lines.end());
    const auto loads = run.ads("load", "rewarded");
    ASSERT_EQ(loads.size(), loadsBefore + 1);
    EXPECT_NEAR(loads.back().t, run.ads("displayFailed", "rewarded").front().t, 1e-9);  // at once
    // The counter stands for failed loads; a failure to display must not raise it, or the next
    // failed load would wait too long.
    EXPECT_EQ(AdsManager::instance->retryAttempts(AdFormat::Rewarded), 0);
}

TEST(AdsManager, NoRewardedAdShowsTheShortMessage) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    // Both flags are static and can hold what an earlier test in this process set. They are
    // cleared so that the checks at the end show that a request without an ad leaves them alone.
    AdsManager::rewardonce = false;
    AdsManager::adclick = false;
    AdsManager::instance->ShowRewardedAd();
    const auto toasts = run.events("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].get("text"), "Ads Not Available");
    EXPECT_NEAR(std::stod(toasts[0].get("seconds")), 1.4, 1e-9);
    EXPECT_EQ(run.logLines().back(), "Rewarded Ad Not Ready");
    EXPECT_FALSE(AdsManager::rewardonce);
    EXPECT_FALSE(AdsManager::adclick);
}

// The reward goes to the screen that `rewardvideo` names, before the ad is dismissed; the ad
// covers the game, which stands still meanwhile.
TEST(AdsManager, RewardIsRoutedByTheSavedKey) {
    struct Case {
        int rewardvideo;
        const char* reaches;  // the class whose CompleteMethodUnlockLevel is called, or ""
    };
    // The values 0 and 7 name no screen: the reward still arrives, but neither class may be
    // called.
    for (const Case c : {Case{0, ""}, Case{1, "LevelControl"}, Case{2, "MainMenuController"}, Case{7, ""}}) {
        GameRun run({"--start", "GamePlay", "--day", "3", "--pref", "rewardvideo=" + std::to_string(c.rewardvideo)});
        ASSERT_TRUE(run.ok());
        run.run(2.0);
        AdsManager::instance->ShowRewardedAd();
        // Set by the request itself once an ad is there to show, before any frame has run.
        EXPECT_TRUE(AdsManager::rewardonce && AdsManager::adclick);
        run.run(0.5);
        const auto lines = run.logLines();
        const auto reward = std::find(lines.begin(), lines.end(), "Rewarded ad received reward");
        const auto dismissed = std::find(lines.begin(), lines.end(), "Rewarded ad dismissed");
        ASSERT_NE(reward, lines.end()) << c.rewardvideo;
        EXPECT_LT(reward, dismissed) << c.rewardvideo;
        for (const char* cls : {"LevelControl", "MainMenuController"}) {
            const bool expected = std::string(cls) == c.reaches;
            // Either trace proves the routing: the method was reached, or the step was sent and
            // logged a warning because the scene has no object of that class.
            const bool stepped =
                !run.reached(cls, "CompleteMethodUnlockLevel").empty() ||
                !run.where("log", "text", std::string("warning: no ") + cls + " for step CompleteMethodUnlockLevel")
                     .empty();
            EXPECT_EQ(stepped, expected) << cls << " with rewardvideo " << c.rewardvideo;
        }
        // The level director's reward finishes the day as its skip does.
        if (c.rewardvideo == 1) {
            EXPECT_FALSE(run.reached("LevelControl", "SkipLevel1").empty());
        }
        const auto shown = run.ads("show", "rewarded");
        const auto cover = run.ads("cover", "rewarded");
        ASSERT_EQ(cover.size(), 1u);
        // One frame is allowed between the show and the traced closing, in game time and in real
        // time alike.
        EXPECT_LE(cover[0].t - shown[0].t, 1.0 / 60 + 1e-9);  // no game time passed while it was shown
        EXPECT_LE(cover[0].rt - shown[0].rt, 1.0 / 60 + 1e-9);
    }
}

// In the window the player closes the rewarded ad: closed before its countdown ends, no
// reward comes and the day stays locked; watched through, the reward opens it.
TEST(AdsManager, ARewardedAdClosedEarlyLeavesTheMenuLockWatchedThroughOpensIt) {
    struct Case {
        double watched;  // real seconds the player looks at the ad before the close tap
        bool opens;
    };
    // The countdown has to end between these two times for the cases to differ.
    for (const Case c : {Case{1.0, false}, Case{2.5, true}}) {
        SCOPED_TRACE(std::to_string(c.watched) + " s");
        GameRun run({"--start", "MainMenu"});
        ASSERT_TRUE(run.ok());
        auto* network = run.engine().services().get<SimulatedAdNetwork>();
        ASSERT_TRUE(network);
        // Otherwise the run closes the ad by itself, as in the routing test above, and the dismiss
        // call below would find nothing to close.
        network->setDismissal(AdDismissal::Player);
        run.run(2.0);
        ASSERT_TRUE(run.tap("languageBtn[1]"));  // the first-run language panel covers the menu
        run.run(0.5);
        ASSERT_TRUE(run.tap("playBtn"));
        run.run(1.0);
        ASSERT_TRUE(run.tap("watchVideo[3]"));
        // Stepped frame by frame and stopped at the first covered one, so the watched time counts
        // from the ad's appearance. Ten frames is the limit for the tap to take effect.
        for (int i = 0; i < 10 && !network->covering(); ++i) run.runner().frame(1.0 / 60);  // the tap lands
        ASSERT_TRUE(network->covering());
        const double gameTime = run.engine().clock().gameTime;
        // Whole frames of real time: 1.0 s is 60 and 2.5 s is 150.
        for (int i = 0; i < static_cast<int>(c.watched * 60); ++i) run.runner().frame(1.0 / 60);
        ASSERT_TRUE(network->covering()) << "the player has not closed it yet";
        EXPECT_EQ(run.engine().clock().gameTime, gameTime) << "no game time while the ad covers the game";
        ASSERT_TRUE(network->dismiss());
        run.run(0.5);
        GameObject* lock = run.engine().find("levelLock[3]");
        ASSERT_TRUE(lock);
        // The lock object is switched off when the day opens, so an inactive lock means that the
        // reward did its work.
        EXPECT_EQ(!lock->activeSelf(), c.opens);
        const auto lines = run.logLines();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Rewarded ad received reward") != lines.end(), c.opens);
        // The dismissal is logged in both cases; only the reward line tells them apart.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Rewarded ad dismissed"), lines.end());
    }
}

TEST(AdsManager, BannerBottomThenTopLeavesOneBannerAtTheTop) {
    GameRun run({}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    // No frame runs between the two requests, so the second arrives while the first banner can
    // hardly have settled. One banner must remain, at the later position, and the run that follows
    // gives it time to load.
    AdsManager::instance->ShowBannerBottom();
    AdsManager::instance->ShowBannerTop();
    run.run(1.5);
    auto* network = run.engine().services().get<SimulatedAdNetwork>();
    ASSERT_TRUE(network);
    ASSERT_EQ(network->banners().size(), 1u);
    const auto& banner = network->banners().begin()->second;
    EXPECT_EQ(banner.position, AdPosition::TopCenter);
    EXPECT_TRUE(banner.visible);
    EXPECT_TRUE(banner.loaded);
    // The four components together are an opaque black background.
    EXPECT_EQ(banner.background.x, 0.0f);
    EXPECT_EQ(banner.background.y, 0.0f);
    EXPECT_EQ(banner.background.z, 0.0f);
    EXPECT_EQ(banner.background.w, 1.0f);
}

TEST(AdsManager, WithoutAppOpenTheBootTapFallsBackToTheAdBreak) {
    TempDir dir("ads");
    GameRun run({"--ads", dir.write("ads.json", R"({"appOpen": {"fill": false}})")}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    AdsManager::instance->ShowAdIfReady();
    // Covers the whole ad break: the interstitial 0.8 s after the panel appears, and the panel
    // gone 0.8 s later.
    run.run(2.0);
    EXPECT_TRUE(run.ads("show", "appOpen").empty());
    const auto panel = run.activations("adShowPanel");
    ASSERT_EQ(panel.size(), 1u);
    const auto shows = run.ads("show", "interstitial");
    ASSERT_EQ(shows.size(), 1u);
    // The first "active" event is the panel being switched on; where also returns the one that
    // switches it off.
    EXPECT_NEAR(shows[0].rt - run.where("active", "obj", "adShowPanel").front().rt, 0.8, kTol);
}

TEST(AdsManager, AppOpenIsPolledEveryHalfSecondUntilReady) {
    TempDir dir("ads");
    // The 0.2 s latency is shorter than the polling interval, so each answer is in before the next
    // poll.
    GameRun run(
        {"--ads", dir.write("ads.json", R"({"appOpen": {"latency": 0.2, "loads": ["NO_FILL", "NO_FILL", "fill"]}})")},
        dataWithMenu());
    ASSERT_TRUE(run.ok());
    run.run(5.0);
    const auto loads = run.ads("load", "appOpen");
    // Polling that went on for the whole 5 s would have given about ten loads.
    ASSERT_EQ(loads.size(), 3u);  // two failures, then ready: polling stops
    // The interval runs from load to load: the latency is not added to make 0.7 s, and failures do
    // not lengthen it as they do for the other formats.
    EXPECT_NEAR(loads[1].t - loads[0].t, 0.5, kTol);
    EXPECT_NEAR(loads[2].t - loads[1].t, 0.5, kTol);
}

TEST(AdsManager, TheSdkKeyNeverReachesTheTrace) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(40.0);
    std::vector<std::string> faults;
    const BuildSettings s = readBuildSettings(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", faults);
    ASSERT_TRUE(faults.empty());
    ASSERT_EQ(s.sdkKey.size(), 86u);
    // The call that hands over the key must itself be in the trace, or the search below would miss
    // the likeliest place for a leak.
    ASSERT_FALSE(run.ads("setSdkKey").empty());
    // Every field of every event is searched. A failure names the event and the field but does not
    // print the value, which would put the key into the test's output.
    for (const auto& e : run.trace())
        for (const auto& [k, v] : e.fields) ASSERT_EQ(v.find(s.sdkKey), std::string::npos) << e.ev << "." << k;
}

TEST(AdsManager, ASecondManagerRemovesItselfAndTheFirstKeepsItsState) {
    GameRun run({"--ads", "none"}, dataWithMenu());
    ASSERT_TRUE(run.ok());
    // Long enough for some loads to have failed, so the first manager has a count that a reset
    // would visibly lower.
    run.run(5.0);
    AdsManager* first = AdsManager::instance;
    const int attempts = first->retryAttempts(AdFormat::Interstitial);
    GameObject& extra = run.engine().createObject("extraAds");
    extra.add<AdsManager>();
    // The removal is given a few frames to take effect before the object is looked up.
    run.run(0.1);
    EXPECT_EQ(AdsManager::instance, first);
    EXPECT_EQ(run.engine().find("extraAds"), nullptr);
    // Not an equality, because the first manager keeps retrying and another load may fail during
    // these frames.
    EXPECT_GE(first->retryAttempts(AdFormat::Interstitial), attempts);
}

}  // namespace
}  // namespace td::test
