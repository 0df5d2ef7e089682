// The menus without a mouse, on the real main menu: the focus moves between the buttons a
// finger could press, Enter presses the focused one or the one way on, Escape goes back; a
// game controller's buttons and stick mean what the keys do; the window's remembered
// settings read back what was written and survive a faulty file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/GamePads.h"
#include "app/desktop/MenuNavigator.h"
#include "app/desktop/WindowSettings.h"
#include "menu/MenuWorld.h"
#include "platform/Ui.h"
#include "support/DayWorld.h"
#include "support/LoosestUmask.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

class MenuKeys : public ::testing::Test {
protected:
    // The main menu once English is chosen on the first-run language panel.
    void startInEnglish() {
        w.startMenu();
        w.tap("languageBtn[1]");
    }
    std::string focusedName() {
        const Button* b = keys.focused(w.engine);
        return b ? b->object().name() : "";
    }
    void press(bool (MenuNavigator::*action)(Engine&)) {
        (keys.*action)(w.engine);
        w.frames(2);
    }
    MenuWorld w;
    MenuNavigator keys;
};

TEST_F(MenuKeys, OnTheFirstRunLanguagePanelEnterShowsTheChoiceAndThenPressesIt) {
    w.startMenu();
    ASSERT_TRUE(w.live("oneTimeLanguage")) << "the first run asks for a language";
    press(&MenuNavigator::confirm);
    EXPECT_TRUE(w.live("oneTimeLanguage")) << "ten equal choices: nothing pressed blind";
    EXPECT_EQ(focusedName(), "languageBtn[1]") << "the focus starts on the checked language, English";
    keys.cycle(w.engine, 1);
    EXPECT_EQ(focusedName(), "languageBtn[2]");
    press(&MenuNavigator::confirm);
    EXPECT_FALSE(w.live("oneTimeLanguage"));
    EXPECT_EQ(w.lastPref("languageset"), "2");
}

// The language panel opened from the menu: whichever key first shows the focus (an arrow,
// Tab or Enter), it starts on the language in use, the one with the check mark.
TEST(LanguagePanelKeys, TheFocusStartsOnTheCheckedLanguage) {
    struct Case {
        const char* key;
        std::function<void(MenuNavigator&, Engine&)> press;
    };
    const Case cases[] = {
        {"an arrow",
         [](MenuNavigator& k, Engine& e) {
             k.move(e, {0, 1});
         }},
        {"Tab", [](MenuNavigator& k, Engine& e) { k.cycle(e, 1); }},
        {"Enter", [](MenuNavigator& k, Engine& e) { k.confirm(e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MenuWorld w;
        w.preset("languageset", 5);
        w.preset("onetimereview", 1);
        w.startMenu();
        if (w.live("oneTimeLanguage")) w.tap("languageBtn[5]");
        w.tap("languageBtn");
        ASSERT_TRUE(w.live("select_language[5]")) << "Japanese is checked";
        MenuNavigator keys;
        c.press(keys, w.engine);
        const Button* focused = keys.focused(w.engine);
        EXPECT_EQ(focused ? focused->object().name() : "", "languageBtn[5]");
    }
}

TEST_F(MenuKeys, EnterPlaysEscapeComesBackAndOnTheMenuOffersTheExitDialog) {
    startInEnglish();
    press(&MenuNavigator::confirm);
    ASSERT_TRUE(w.live("MenuCanvas/levelSelection")) << "with nothing focused Enter goes on: play";
    press(&MenuNavigator::back);
    EXPECT_TRUE(w.live("MenuCanvas/mainMenu"));
    EXPECT_FALSE(w.live("MenuCanvas/levelSelection"));
    press(&MenuNavigator::back);
    ASSERT_TRUE(w.live("exitPanel")) << "back on the menu itself asks whether to leave";
    press(&MenuNavigator::back);
    EXPECT_FALSE(w.live("exitPanel")) << "and back again says no";
    EXPECT_TRUE(w.events("quit").empty());
}

TEST_F(MenuKeys, TabAndTheArrowsWalkTheReachableButtonsOnly) {
    startInEnglish();
    press(&MenuNavigator::confirm);  // the level selection: a back button and a grid of days
    const std::vector<Button*> reachable = MenuNavigator::reachable(w.engine);
    ASSERT_FALSE(reachable.empty());
    for (const Button* b : reachable) {
        EXPECT_TRUE(b->interactable()) << b->object().name();
        EXPECT_NE(b->object().name(), "playBtn") << "the hidden main panel's buttons are out of reach";
    }
    // Tab goes round them all and back to the first; Shift+Tab goes back one.
    keys.cycle(w.engine, 1);
    const std::string first = focusedName();
    for (std::size_t i = 0; i < reachable.size(); ++i) keys.cycle(w.engine, 1);
    EXPECT_EQ(focusedName(), first);
    keys.cycle(w.engine, -1);
    EXPECT_EQ(focusedName(), reachable.back()->object().name());

    // Day 1 is open on a fresh store, day 2 locked: right of day 1 the next thing to press is
    // day 2's watch-a-video button; the arrows go back the same way and stop at the edge.
    for (std::size_t i = 0; i < reachable.size() && focusedName() != "day1"; ++i) keys.cycle(w.engine, 1);
    ASSERT_EQ(focusedName(), "day1");
    keys.move(w.engine, {1, 0});
    EXPECT_EQ(focusedName(), "watchVideo[1]");
    keys.move(w.engine, {-1, 0});
    EXPECT_EQ(focusedName(), "day1");
    keys.move(w.engine, {0, -1});
    EXPECT_EQ(focusedName(), "backBtn") << "up from the first day: the back button above it";
    keys.move(w.engine, {0, -1});
    EXPECT_EQ(focusedName(), "backBtn") << "nothing further up: the focus stays";
    keys.hide();
    EXPECT_EQ(keys.focused(w.engine), nullptr) << "the mouse took over";
}

// The level-complete panel without a mouse: its three buttons are the ones in reach; the first
// arrow shows the focus on Next, down reaches home and restart side by side, and Enter presses
// the focused one. With nothing focused Enter goes on to the next day. (A controller's d-pad
// and A are these arrows and Enter.)
TEST(CompletePanelKeys, TheArrowsReachHomeAndRestartAndEnterPressesThem) {
    struct Case {
        std::vector<Vec2> arrows;  // screen axes, y down
        const char* focused;       // after the arrows
        const char* scene;         // after Enter
        int levelNo;
    };
    const Vec2 up{0, -1}, down{0, 1}, left{-1, 0}, right{1, 0};
    const Case cases[] = {
        {{}, "", "GamePlay", 6},
        {{down}, "nextBtn", "GamePlay", 6},
        {{down, down}, "completeHomeBtn", "MainMenu", 5},
        {{down, down, right}, "completeRestartBtn", "GamePlay", 5},
        {{down, down, right, left}, "completeHomeBtn", "MainMenu", 5},
        {{down, down, right, up}, "nextBtn", "GamePlay", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        DayWorld w(5);
        w.startDay();
        w.frames(60);
        w.engine.callInstance("LevelControl", "LevelCompleteFunction");
        w.frames(2);
        std::vector<std::string> reachable;
        for (const Button* b : MenuNavigator::reachable(w.engine)) reachable.push_back(b->object().name());
        EXPECT_EQ(reachable, (std::vector<std::string>{"nextBtn", "completeHomeBtn", "completeRestartBtn"}));
        MenuNavigator keys;
        for (const Vec2 arrow : c.arrows) keys.move(w.engine, arrow);
        const Button* focused = keys.focused(w.engine);
        EXPECT_EQ(focused ? focused->object().name() : "", c.focused);
        ASSERT_TRUE(keys.confirm(w.engine));
        w.frames(2);
        EXPECT_EQ(w.engine.sceneName(), c.scene);
        EXPECT_EQ(w.saved.store.getInt("levelNo", -1), c.levelNo);
    }
}

// While she walks the arrows and WASD are the stick; under the pause menu they move the focus
// between its buttons as they do in the main menu, and back to walking once resumed.
TEST(PauseMenuKeys, TheWalkingKeysMoveTheFocusInThePauseMenu) {
    DayWorld w(4);
    w.startDay();
    w.runUntilStep("Level5ConrolActive");
    w.frames(2);
    ASSERT_TRUE(w.live("joystick"));
    GameInput input;
    AdOverlay ads;
    input.keyDown(GameKey::Down, false, w.engine, ads);
    EXPECT_EQ(input.focused(w.engine), nullptr) << "walking: the keys are the stick";

    w.tap("pauseBtn");
    ASSERT_TRUE(w.live("pausepanel"));
    ASSERT_TRUE(w.live("joystick")) << "the stick is still there, under the menu";
    input.keyDown(GameKey::Down, false, w.engine, ads);
    const Button* first = input.focused(w.engine);
    ASSERT_NE(first, nullptr) << "the first arrow shows the focus in the menu";
    const GameObject* panel = &first->object();
    while (panel && panel->name() != "pausepanel") panel = panel->parent();
    EXPECT_NE(panel, nullptr) << first->object().path() << " is not the pause menu's";
    input.keyDown(GameKey::Down, false, w.engine, ads);
    input.keyDown(GameKey::Right, false, w.engine, ads);
    EXPECT_NE(input.focused(w.engine), nullptr);
    EXPECT_NE(input.focused(w.engine), first) << "the arrows move it on";
}

TEST(GamePad, ButtonsMeanWhatTheKeysMeanAndTheStickHasADeadZone) {
    struct ButtonCase {
        int button;
        PadAction action;
    };
    const ButtonCase buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadAction::Confirm},      {SDL_CONTROLLER_BUTTON_B, PadAction::Back},
        {SDL_CONTROLLER_BUTTON_START, PadAction::Pause},    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadAction::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadAction::Left}, {SDL_CONTROLLER_BUTTON_X, PadAction::None},
    };
    for (const ButtonCase& c : buttons) EXPECT_EQ(padAction(c.button), c.action) << c.button;
    EXPECT_EQ(padDirection(PadAction::Up), Vec2(0, -1)) << "screen up";

    struct StickCase {
        int x, y;
        Vec2 stick;
    };
    const StickCase sticks[] = {
        {0, 0, {0, 0}},
        {3000, -2000, {0, 0}},  // resting drift
        {0, -32768, {0, 1}},
        {32767, 0, {1, 0}},                                       // full tilt forward, right
        {32767, 32767, {0.7071f, -0.7071f}},                      // the corner is no longer than 1
        {0, 20000, {0, -(20000.0f / 32767.0f - 0.24f) / 0.76f}},  // rises from the zone's edge
    };
    for (const StickCase& c : sticks) {
        const Vec2 v = padStick(c.x, c.y);
        EXPECT_NEAR(v.x, c.stick.x, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.stick.y, 1e-3) << c.x << "," << c.y;
    }
}

TEST(WindowSettingsFile, IsOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    std::string error;
    {
        const LoosestUmask loosest;
        ASSERT_TRUE(saveWindowSettings(dir / "made/save", WindowSettings{}, error)) << error;
        // Written again over a file of its own, and over a left-over of a write that stopped.
        dir.write("made/save/window.json.new", "{");
        ::chmod((dir / "made/save/window.json.new").c_str(), 0666);
        ASSERT_TRUE(saveWindowSettings(dir / "made/save", WindowSettings{}, error)) << error;
    }
    EXPECT_EQ(modeOf(dir / "made"), 0700u);
    EXPECT_EQ(modeOf(dir / "made/save"), 0700u);
    EXPECT_EQ(modeOf(dir / "made/save/window.json"), 0600u);
}

TEST(WindowSettingsFile, WhatIsSavedReadsBackAndAFaultyFileKeepsTheRestAndSaysWhat) {
    TempDir dir;
    WindowSettings saved;
    saved.width = 1600, saved.height = 900, saved.x = 40, saved.y = -20, saved.fullscreen = true,
    saved.textScale = 1.5f;
    std::string error, warning;
    ASSERT_TRUE(saveWindowSettings(dir / "save", saved, error)) << error;
    const WindowSettings back = loadWindowSettings(dir / "save", warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(back.width, 1600);
    EXPECT_EQ(back.height, 900);
    EXPECT_EQ(back.x, 40);
    EXPECT_EQ(back.y, -20);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FLOAT_EQ(back.textScale, 1.5f);
    EXPECT_FALSE(std::filesystem::exists(dir / "save/window.json.new"));

    struct Case {
        const char* text;
        const char* warning;  // "" for none
        int width;
        float scale;
        bool placed;
    };
    const Case cases[] = {
        {R"({"width":1024,"height":768})", "", 1024, 1.0f, false},
        {R"({"width":99999999999,"textScale":1.25})", "'width' is 99999999999", 1280, 1.25f, false},
        {R"({"width":"wide","textScale":9})", "'textScale' is 9", 1280, 1.0f, false},
        {R"({"x":10})", "", 1280, 1.0f, false},
        {R"({"x":10,"y":true})", "'y' is true", 1280, 1.0f, false},
        {R"({"x":10,"y":20,"fullscreen":1})", "'fullscreen' is 1", 1280, 1.0f, true},
        {"[1280, 720]", "not a JSON object", 1280, 1.0f, false},
        {"{\"width\": 1024", "not a JSON object", 1280, 1.0f, false},
    };
    for (const Case& c : cases) {
        std::string why;
        const WindowSettings s = parseWindowSettings(c.text, why);
        EXPECT_NE(why.find(c.warning), std::string::npos) << c.text << ": " << why;
        EXPECT_EQ(why.empty(), std::string(c.warning).empty()) << c.text << ": " << why;
        EXPECT_EQ(s.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(s.textScale, c.scale) << c.text;
        EXPECT_EQ(s.x.has_value(), c.placed) << c.text;
    }
    dir.write("broken/window.json", "{");
    loadWindowSettings(dir / "broken", warning);
    EXPECT_NE(warning.find("broken/window.json: not a JSON object"), std::string::npos) << warning;
}

// A window.json nested thousands deep, holding a huge value, or no file at all: the window
// starts as shipped with a short warning, never a crash or a wait.
TEST(WindowSettingsFile, ADeepOrHugeOrNonRegularFileGivesAShortWarning) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    struct Case {
        std::string text;
        const char* warning;
    };
    const Case cases[] = {
        {deep, "not a JSON object (nested deeper than 64 levels)"},
        {"{\"width\": " + deep + "}", "not a JSON object (nested deeper than 64 levels)"},
        {"{\"width\": \"" + std::string(1 << 20, 'w') + "\"}", "'width' is \"wwww"},
    };
    for (const Case& c : cases) {
        std::string why;
        const WindowSettings s = parseWindowSettings(c.text, why);
        EXPECT_NE(why.find(c.warning), std::string::npos) << why.substr(0, 200);
        EXPECT_LT(why.size(), 120u) << why.substr(0, 200);
        EXPECT_EQ(s.width, 1280);
    }
    TempDir dir;
    std::filesystem::create_directories(dir / "fifo");
    ASSERT_EQ(::mkfifo((dir / "fifo/window.json").c_str(), 0600), 0);
    std::string warning;
    const WindowSettings s = loadWindowSettings(dir / "fifo", warning);  // returns at once
    EXPECT_EQ(warning, dir / "fifo/window.json" + ": not a regular file (a FIFO); the window starts as shipped");
    EXPECT_EQ(s.width, 1280);
}

TEST(TextScale, CtrlPlusAndMinusStepThroughTheListAndCtrlZeroGoesBack) {
    EXPECT_FLOAT_EQ(nextTextScale(1.0f, 1), 1.125f);
    EXPECT_FLOAT_EQ(nextTextScale(1.0f, -1), 0.875f);
    EXPECT_FLOAT_EQ(nextTextScale(2.0f, 1), 2.0f) << "the largest stays";
    EXPECT_FLOAT_EQ(nextTextScale(0.75f, -1), 0.75f) << "the smallest stays";
    EXPECT_FLOAT_EQ(nextTextScale(1.3f, 1), 1.5f) << "an edited value steps from the nearest listed one";
    EXPECT_FLOAT_EQ(nextTextScale(2.0f, 0), 1.0f);
}

}  // namespace
}  // namespace td::test
