// The menu's switches, settings panel, exit dialog and outward links.
#include <gtest/gtest.h>

#include <fstream>

#include "game/state/BuildSettings.h"
#include "menu/MenuWorld.h"
#include "platform/Ui.h"

namespace td::test {
namespace {

// Every test gets its own menu world, with the language chosen and the settings panel already
// open. Tests of other panels close it first.
class MenuSettings : public ::testing::Test {
protected:
    void SetUp() override {
        w.startMenu();
        w.tap("languageBtn[1]");
        w.tap("settingBtn");
    }
    // Name only objects that carry an Image: the result of get is used without a null check.
    std::string sprite(const std::string& name) { return w.obj(name).get<Image>()->sprite().name; }
    MenuWorld w;
};

TEST_F(MenuSettings, SettingsOpenWithTheMrecAndCloseLeavingIt) {
    EXPECT_TRUE(w.live("MenuCanvas/settingPnl"));
    // Counts from the menu's start, so the request made during SetUp is included.
    EXPECT_EQ(w.requests("ShowMrecBanner"), 2) << "one at the start, one for the settings";
    w.tap("crossBtn");
    EXPECT_FALSE(w.live("MenuCanvas/settingPnl"));
    EXPECT_EQ(w.requests("HideMrecBanner"), 0);
}

TEST_F(MenuSettings, EachTouchOfTheSwitchesAdvancesOnOffOn) {
    struct Touch {
        const char* expectSprite;
        const char* expectMusic;  // the audio op on Bg, or "" for none
    };
    // The first touch turns both switches off, so they must start on. The third shows that the
    // cycle repeats.
    const Touch touches[] = {{"switch_off", "stop"}, {"switch_on", "play"}, {"switch_off", "stop"}};
    for (const auto& t : touches) {
        // Counted before both taps: exactly one new Bg event may follow, so the sound switch must
        // leave the music's source alone.
        const auto bgBefore = w.events("audio", "Bg").size();
        w.tap("soundBtn");
        w.tap("musicBtn");
        EXPECT_EQ(sprite("soundBtn"), t.expectSprite);
        EXPECT_EQ(sprite("musicBtn"), t.expectSprite);
        const auto bg = w.events("audio", "Bg");
        ASSERT_EQ(bg.size(), bgBefore + 1);
        EXPECT_EQ(bg.back().get("op"), t.expectMusic);
    }
}

// The statistics switch starts off (the shipped build asks the player first); each touch
// saves the choice at once, and the panel shows the saved choice when it opens again.
TEST_F(MenuSettings, TheStatisticsSwitchStartsOffAndSavesEachChoice) {
    EXPECT_EQ(sprite("statsBtn"), "switch_off");
    // Asks whether the key exists at all, because a saved 0 would show the same sprite as no
    // choice.
    EXPECT_FALSE(w.store.has("sharestats"));
    for (const int expect : {1, 0, 1}) {
        w.tap("statsBtn");
        EXPECT_EQ(w.store.getInt("sharestats", -1), expect);
        EXPECT_EQ(sprite("statsBtn"), expect == 1 ? "switch_on" : "switch_off");
    }
    w.tap("crossBtn");
    // Wipes the sprite by hand, so the last check passes only if opening the panel sets it again
    // from the saved choice, and not because the old picture was left standing.
    w.obj("statsBtn").get<Image>()->setSprite(Sprite{});
    w.tap("settingBtn");
    EXPECT_EQ(sprite("statsBtn"), "switch_on");
}

TEST_F(MenuSettings, TheExitDialogAsksForTheInterstitialWithMrecAndYesQuits) {
    w.tap("crossBtn");
    w.tap("exitBtn");
    EXPECT_TRUE(w.live("MenuCanvas/exitPanel"));
    const auto interstitial = w.events("step", "Show_Interstitial");
    ASSERT_EQ(interstitial.size(), 1u);
    EXPECT_EQ(interstitial[0].get("arg"), "1");
    w.tap("noBtn");
    EXPECT_FALSE(w.live("MenuCanvas/exitPanel"));
    // No must close the dialog without quitting; the single quit event below then belongs to the
    // Yes button alone.
    EXPECT_TRUE(w.events("quit").empty());

    w.tap("exitBtn");
    w.tap("yesBtn");
    EXPECT_EQ(w.events("quit").size(), 1u);
    EXPECT_TRUE(w.engine.quitRequested());
}

TEST_F(MenuSettings, LinksOpenOnlyTheHttpsAddressesOfTheBuildSettings) {
    std::vector<std::string> faults;
    // The expected addresses come from the settings file itself, so the test needs no edit when an
    // address changes.
    const OutwardLinks shipped = readBuildSettings(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", faults).links;
    ASSERT_TRUE(faults.empty()) << faults.front();
    w.tap("privacyBtn");
    w.tap("moregamesBtn");
    auto* menu = w.obj("MainMenuController").component("MainMenuController");
    menu->invoke("RateUs");
    menu->invoke("instagram");  // the social buttons have no address: nothing opens
    const auto links = w.events("link");
    // Four requests but three links: the one without an address must leave no event. The count
    // also guards the indexes below, which follow the order of the requests.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].get("url"), shipped.privacy);
    EXPECT_EQ(links[1].get("url"), shipped.moregames);
    EXPECT_EQ(links[2].get("url"), shipped.store);
}

TEST(OutwardAddresses, OnlyHttpsAddressesWithAHostAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The scheme is matched without regard to case, a host must follow it, and a space or line
    // break anywhere refuses the address.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"HTTPS://example.com", true},
        {"http://example.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.openable) << '"' << c.address << '"';
}

TEST(OutwardAddresses, ABrokenSettingsFileLeavesTheLinksClosedAndSaysWhy) {
    const auto dir = std::filesystem::temp_directory_path() / "td-links";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{\"sdk\": {}}", "no \"links\" object"},
        {"{\"links\": {\"store\": 5, \"privacy\": \"https://a.b\", \"moregames\": \"https://c.d\"}}",
         "links.store: must be a text"},
        {"{\"links\": {\"store\": \"http://a.b\", \"privacy\": \"https://a.b\", \"moregames\": \"https://c.d\"}}",
         "links.store: is not an https address"},
        {"{\"links\": {\"privacy\": \"https://a.b\", \"moregames\": \"https://c.d\"}}", "links.store: missing"},
    };
    for (const auto& c : cases) {
        const auto path = (dir / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before it is read. Each case overwrites the file of the one before.
        std::ofstream(path) << c.text;
        std::vector<std::string> faults;
        const OutwardLinks links = readBuildSettings(path, faults).links;
        std::string problem;
        // Faults are joined into one text, so a case passes wherever among them its problem
        // stands.
        for (const auto& f : faults) problem += f + "\n";
        EXPECT_NE(problem.find(path), std::string::npos) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // The store link stays empty in every case, even where the other two addresses are well
        // formed.
        EXPECT_TRUE(links.store.empty());
        EXPECT_EQ(problem.find("http://a.b"), std::string::npos) << "addresses are never quoted: " << problem;
    }
    std::vector<std::string> faults;
    // This name is never written, so it stands for a missing file, which must give exactly one
    // fault.
    readBuildSettings((dir / "absent.json").string(), faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace td::test
