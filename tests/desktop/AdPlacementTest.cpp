// The ads where the network places them, and never over a control the player needs: from the
// boot screen on, with the medium rectangle shown, every live button of each menu panel that
// shows it and of the pause menu stays clear of it (1280 x 720, the reference screen). And no
// full-screen creative speaks to the player as a returning one.
#include <gtest/gtest.h>

#include "app/desktop/AdCreatives.h"
#include "app/desktop/AdLayout.h"
#include "app/desktop/AdServiceFeed.h"
#include "flow/GameRun.h"

namespace td::test {
namespace {

constexpr Vec2 kScreen{1280.0f, 720.0f};

bool overlaps(const ScreenRect& r, Vec2 min, Vec2 max) {
    return r.min.x < max.x && r.max.x > min.x && r.min.y < max.y && r.max.y > min.y;
}

// The medium rectangle is up where the network put it, and no live button lies under it.
void expectButtonsClearOfTheRectangle(GameRun& run, const std::string& state) {
    run.engine().input().screenSize = kScreen;
    AdOverlay ads;
    AdServiceFeed(run.runner()).update(ads);
    ASSERT_TRUE(ads.mrecVisible) << state << ": the medium rectangle is shown";
    EXPECT_EQ(ads.mrecPosition, AdPosition::CenterLeft) << state;
    const AdLayout l = adLayout(ads, kScreen);
    int buttons = 0;
    for (Button* b : run.engine().ui().liveButtons()) {
        ++buttons;
        EXPECT_FALSE(overlaps(run.engine().ui().screenRect(b->object()), l.mrecMin, l.mrecMax))
            << state << ": " << b->object().path() << " is under the medium rectangle";
    }
    EXPECT_GT(buttons, 0) << state;
}

TEST(AdPlacement, TheMediumRectangleSitsAtTheLeftMiddleAndEveryOtherPlace) {
    struct Case {
        AdPosition position;
        Vec2 min;
    };
    for (const Case& c : {Case{AdPosition::CenterLeft, {0, 235}}, Case{AdPosition::Centered, {490, 235}},
                          Case{AdPosition::TopCenter, {490, 0}}, Case{AdPosition::BottomCenter, {490, 470}}}) {
        AdOverlay ads;
        ads.mrecVisible = true;
        ads.mrecPosition = c.position;
        const AdLayout l = adLayout(ads, kScreen);
        EXPECT_FLOAT_EQ(l.mrecMin.x, c.min.x) << adPositionName(c.position);
        EXPECT_FLOAT_EQ(l.mrecMin.y, c.min.y) << adPositionName(c.position);
        EXPECT_FLOAT_EQ(l.mrecMax.x - l.mrecMin.x, 300.0f);
        EXPECT_FLOAT_EQ(l.mrecMax.y - l.mrecMin.y, 250.0f);
    }
}

TEST(AdPlacement, FromTheBootScreenTheMenuPanelsKeepTheirControlsClearOfTheMediumRectangle) {
    GameRun run({});
    ASSERT_TRUE(run.ok());
    run.run(10.5);  // the splash until its tap-to-continue
    ASSERT_TRUE(run.tap("tapToContinueBtn"));
    run.run(2.0);  // the app-open ad, then the menu with its first-run language panel
    expectButtonsClearOfTheRectangle(run, "the language panel");
    ASSERT_TRUE(run.tap("languageBtn[1]"));
    run.run(0.5);
    expectButtonsClearOfTheRectangle(run, "the main menu");
    ASSERT_TRUE(run.tap("settingBtn"));
    run.run(0.5);
    expectButtonsClearOfTheRectangle(run, "the settings");
    ASSERT_TRUE(run.tap("crossBtn"));
    run.run(0.5);
    ASSERT_TRUE(run.tap("exitBtn"));
    run.run(0.5);
    expectButtonsClearOfTheRectangle(run, "the exit question");
}

TEST(AdPlacement, ThePauseMenuKeepsItsButtonsClearOfTheMediumRectangle) {
    GameRun run({"--start", "GamePlay", "--day", "1"});
    ASSERT_TRUE(run.ok());
    run.run(1.5);
    ASSERT_TRUE(run.tap("pauseBtn"));
    run.run(3.0);  // the interstitial the pause brings, then the pause menu with the rectangle
    expectButtonsClearOfTheRectangle(run, "the pause menu");
}

TEST(AdPlacement, NoFullScreenCreativeGreetsThePlayerAsAReturningOne) {
    for (auto kind : {AdOverlay::Fullscreen::Interstitial, AdOverlay::Fullscreen::Rewarded,
                      AdOverlay::Fullscreen::RewardedInterstitial, AdOverlay::Fullscreen::AppOpen}) {
        const AdCreative* creative = creativeFor(kind);
        ASSERT_NE(creative, nullptr);
        const std::string headline = creative->headline;
        EXPECT_FALSE(headline.empty());
        for (const char* returning : {"back", "again", "missed you"})
            EXPECT_EQ(headline.find(returning), std::string::npos) << headline;
    }
    EXPECT_EQ(creativeFor(AdOverlay::Fullscreen::None), nullptr);
}

}  // namespace
}  // namespace td::test
