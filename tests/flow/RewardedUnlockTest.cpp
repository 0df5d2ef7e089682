// Opening a locked day with a rewarded ad, the whole way: the level selection's button, the
// real ad manager over the simulated network, the short message service and the reward's way
// back to the menu.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "services/ShortMessageService.h"

namespace td::test {
namespace {

constexpr int kLockedDay = 4;  // the fifth day, locked on a fresh installation

// The menu of a fresh installation with the level selection open.
void openSelection(GameRun& run) {
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    ASSERT_TRUE(run.tap("languageBtn[1]"));
    run.run(0.5);
    ASSERT_TRUE(run.tap("playBtn"));
    run.run(5.0);  // past the interstitial request and the loading overlay
}

bool dayOpen(GameRun& run, int index) {
    GameObject* lock = run.engine().find("levelLock[" + std::to_string(index) + "]");
    return lock && !lock->activeSelf() && lock->parent()->get<Button>()->interactable();
}

TEST(RewardedUnlock, WithoutARewardedAdTheShortMessageShowsAndTheLockStays) {
    GameRun run({"--ads", "none", "--start", "MainMenu"});
    openSelection(run);
    ASSERT_FALSE(dayOpen(run, kLockedDay));
    auto* messages = run.engine().services().get<ShortMessageService>();
    ASSERT_NE(messages, nullptr);

    ASSERT_TRUE(run.tap("watchVideo[" + std::to_string(kLockedDay) + "]"));
    run.run(0.1);
    const auto toasts = run.events("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].get("text"), "Ads Not Available");
    EXPECT_NEAR(std::stod(toasts[0].get("seconds")), 1.4, 1e-9);
    EXPECT_EQ(messages->current(), "Ads Not Available");
    EXPECT_TRUE(run.ads("show", "rewarded").empty()) << "no ad was there to show";

    run.run(1.2);  // 1.3 s after the touch: still up
    EXPECT_EQ(messages->current(), "Ads Not Available");
    run.run(0.2);  // 1.5 s: gone
    EXPECT_EQ(messages->current(), "");

    run.run(10.0);  // no reward comes late either
    EXPECT_FALSE(dayOpen(run, kLockedDay));
    EXPECT_TRUE(run.reached("MainMenuController", "CompleteMethodUnlockLevel").empty());
    EXPECT_TRUE(run.reached("MainMenuController", "AfterVideoLock").empty());
    EXPECT_EQ(run.store().getInt("UnlockedLevel", 0), 0);
    EXPECT_EQ(run.events("toast").size(), 1u);
}

// The same touch with a rewarded ad in the network: the ad is shown and the day opens, so
// the case above fails for the right reason.
TEST(RewardedUnlock, WithARewardedAdTheDayOpensAndNoMessageShows) {
    GameRun run({"--start", "MainMenu"});
    openSelection(run);
    ASSERT_FALSE(dayOpen(run, kLockedDay));
    ASSERT_TRUE(run.tap("watchVideo[" + std::to_string(kLockedDay) + "]"));
    run.run(5.0);
    EXPECT_TRUE(run.events("toast").empty());
    EXPECT_EQ(run.ads("show", "rewarded").size(), 1u);
    EXPECT_EQ(run.reached("MainMenuController", "CompleteMethodUnlockLevel").size(), 1u);
    EXPECT_TRUE(dayOpen(run, kLockedDay));
    EXPECT_FALSE(dayOpen(run, kLockedDay + 1));
}

}  // namespace
}  // namespace td::test
