// The menu's start: what a player sees on a fresh installation and on later starts, which
// days the saved progress opens, and the run-only language panel.
#include <gtest/gtest.h>

#include "menu/MenuWorld.h"

namespace td::test {
namespace {

TEST(MainMenuStart, FreshInstallShowsTheLanguagePanelEnglishLabelsAndOnlyDayOneOpen) {
    MenuWorld w;
    w.startMenu();

    EXPECT_TRUE(w.live("MenuCanvas/oneTimeLanguage"));
    EXPECT_TRUE(w.live("MenuCanvas/mainMenu"));
    EXPECT_EQ(w.lastPref("onetimereview"), "1");
    EXPECT_EQ(w.lastPref("watchvideovalue"), "false");
    EXPECT_EQ(w.label("language"), "Language");
    EXPECT_EQ(w.label("startInterview"), "Start Interview");
    EXPECT_EQ(w.label("setting"), "Settings");
    EXPECT_EQ(w.label("rateUs"), "Rate Us");
    EXPECT_EQ(w.label("exitLabel"), "Exit") << "static labels come from the texts too";

    EXPECT_TRUE(w.dayOpen(0));
    for (int day = 1; day < 20; ++day) EXPECT_FALSE(w.dayOpen(day)) << "day index " << day;

    // The ad requests and the progression event of the start, in order.
    EXPECT_EQ(w.requests("ShowBannerBottom"), 1);
    EXPECT_EQ(w.requests("ShowMrecBanner"), 1);
    EXPECT_LT(w.stepTimes("ShowBannerBottom")[0] + 0.0, 1.0);
    const auto analytics = w.events("analytics", "MM_Start");
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].get("status"), "start");
}

struct UnlockCase {
    int stored;         // UnlockedLevel before the menu starts
    int openDays;       // how many days (from day 1) the selection opens
    std::string after;  // the UnlockedLevel written back, "" when left alone
};

class MainMenuLocks : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(MainMenuLocks, SavedProgressOpensDaysUpToUnlockedLevel) {
    const UnlockCase c = GetParam();
    MenuWorld w;
    w.preset("UnlockedLevel", c.stored);
    w.startMenu();
    w.tap("playBtn");  // the selection opens and sets the locks again

    for (int day = 0; day < 20; ++day) EXPECT_EQ(w.dayOpen(day), day < c.openDays) << "day index " << day;
    EXPECT_EQ(w.lastPref("UnlockedLevel"), c.after);
    if (!c.after.empty()) {
        EXPECT_EQ(w.store.getInt("UnlockedLevel", -1), std::stoi(c.after));
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, MainMenuLocks,
                         ::testing::Values(UnlockCase{0, 1, ""}, UnlockCase{3, 4, ""}, UnlockCase{19, 20, ""},
                                           // after the twentieth day: stored back as 19, all open
                                           UnlockCase{20, 20, "19"},
                                           // values play never writes: never past twenty, day 1 always open
                                           UnlockCase{57, 20, ""}, UnlockCase{-3, 1, ""}),
                         [](const auto& info) {
                             const int n = info.param.stored;
                             return "UnlockedLevel" + (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n));
                         });

TEST(MainMenuStart, TheLanguagePanelShowsOncePerRunNotWhenComingBackHome) {
    const SharedStoreDir dir("td-menu-run");
    {
        MenuWorld w(dir.str());
        w.startMenu();
        w.tap("languageBtn[3]");
        EXPECT_FALSE(w.live("MenuCanvas/oneTimeLanguage"));

        w.goAwayAndBack();
        EXPECT_FALSE(w.live("MenuCanvas/oneTimeLanguage")) << "home from a day shows no language panel";
        EXPECT_EQ(w.events("pref", "onetimereview").size(), 1u);

        w.tap("languageBtn");  // ChangeLanguage: on request it shows again
        EXPECT_TRUE(w.live("MenuCanvas/oneTimeLanguage"));
    }
    // A new run of the application (same saved store) shows it again at its first start.
    MenuWorld next(dir.str());
    next.startMenu();
    EXPECT_TRUE(next.live("MenuCanvas/oneTimeLanguage"));
}

}  // namespace
}  // namespace td::test
