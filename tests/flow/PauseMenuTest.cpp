// The pause menu and the switches of the gameplay scene.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "platform/Input.h"

namespace td::test {
namespace {

TEST(PauseMenu, PauseStopsTimeAndMusicAndResumePlaysAgain) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(2.0);
    ASSERT_TRUE(run.tap("pauseBtn"));
    run.run(0.1);
    EXPECT_EQ(run.engine().timeScale(), 0.0);
    EXPECT_TRUE(run.engine().find("pausepanel")->activeSelf());
    EXPECT_EQ(run.where("analytics", "names", "Pause_Clicked").size(), 1u);
    EXPECT_EQ(run.where("analytics", "names", "Pause_Clicked").front().get("status"), "start");
    EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(true)").size(), 1u);
    const double paused = run.engine().now();
    run.run(3.0);
    EXPECT_EQ(run.engine().now(), paused);
    ASSERT_TRUE(run.tap("resumeBtn"));
    run.run(0.1);
    EXPECT_EQ(run.engine().timeScale(), 1.0);
    EXPECT_FALSE(run.engine().find("pausepanel")->activeSelf());
    const auto audio = run.where("audio", "obj", "bgAudi");
    ASSERT_GE(audio.size(), 2u);
    EXPECT_EQ(audio[audio.size() - 2].get("op"), "stop");
    EXPECT_EQ(audio.back().get("op"), "play");
}

// The pause holds: the HUD's buttons under the pause panel (skip, fast-forward, the pause
// button itself) are covered, for a finger at their centre as for a scripted tap, and the
// autoplay player does not see them; the panel's own buttons answer, drawn above day 1's
// dialogue box and skip button.
TEST(PauseMenu, ThePauseHoldsAgainstTheButtonsUnderItsPanel) {
    GameRun run({"--start", "GamePlay", "--day", "1"});
    ASSERT_TRUE(run.ok());
    run.run(3.5);  // the skip button is up
    ASSERT_NE(run.engine().ui().findButton("skipBtn"), nullptr);
    ASSERT_TRUE(run.tap("pauseBtn"));
    run.run(3.0);  // past the ad-break panel and the interstitial the pause brings
    ASSERT_EQ(run.engine().timeScale(), 0.0);
    UiSystem& ui = run.engine().ui();
    for (const char* covered : {"skipBtn", "fastForwardBtn", "normalSpeedBtn", "pauseBtn"}) {
        Button* b = ui.findButton(covered);
        ASSERT_NE(b, nullptr) << covered << " is live under the panel";
        const Vec2 centre = ui.screenRect(b->object()).center();
        EXPECT_NE(ui.buttonAt(centre), b) << covered;
        run.engine().input().addTouch({90, Touch::Phase::Began, centre});
        run.run(1.0 / 60);
        run.engine().input().addTouch({90, Touch::Phase::Ended, centre});
        run.run(1.0 / 60);
        ASSERT_TRUE(run.tap(covered));
        run.run(0.1);
        for (Button* r : ui.reachableButtons()) EXPECT_NE(r, b) << covered << " is offered to the autoplay player";
    }
    EXPECT_TRUE(run.stepTimes("SkipLevel1").empty());
    EXPECT_TRUE(run.stepTimes("TimeScaleIncrease").empty());
    EXPECT_EQ(run.stepTimes("PauseBtn").size(), 1u);
    EXPECT_EQ(run.engine().timeScale(), 0.0) << "the game ran on behind the pause menu";
    ASSERT_TRUE(run.tap("resumeBtn"));
    run.run(0.1);
    EXPECT_EQ(run.engine().timeScale(), 1.0);
}

TEST(PauseMenu, HomeAndRestartSetTimeBackAndLoadTheirScene) {
    struct Case {
        const char* button;
        const char* scene;
        const char* video;  // watchvideovalue afterwards
    };
    for (const Case c : {Case{"homeBtn", "MainMenu", "false"}, Case{"restartBtn", "GamePlay", "true"}}) {
        GameRun run({"--start", "GamePlay", "--day", "6", "--pref", "watchvideovalue=true"}, dataWithMenu());
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        run.call("LevelControl", "PauseBtn");
        run.run(3.0);  // the ad-break panel and the interstitial the pause brings cover the menu first
        ASSERT_TRUE(run.tap(c.button)) << c.button;
        run.run(0.5);
        EXPECT_EQ(run.engine().timeScale(), 1.0) << c.button;
        EXPECT_EQ(run.engine().sceneName(), c.scene) << c.button;
        EXPECT_EQ(run.store().getString("watchvideovalue"), c.video) << c.button;
        EXPECT_EQ(run.store().getInt("levelNo", -1), 5) << c.button;
    }
}

TEST(PauseMenu, SwitchesCycleTheirImageAndOnlyMusicTouchesSound) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    const auto audioBefore = run.where("audio", "obj", "bgAudi").size();
    for (int i = 0; i < 3; ++i) run.call("LevelControl", "SoundBtn");
    std::vector<std::string> sprites;
    for (const auto& e : run.where("sprite", "obj", "soundBtn")) sprites.push_back(e.get("sprite"));
    EXPECT_EQ(sprites, (std::vector<std::string>{"sound_off", "sound_on", "sound_off"}));
    EXPECT_EQ(run.where("audio", "obj", "bgAudi").size(), audioBefore);

    run.call("LevelControl", "MusicBtn");  // off
    run.call("LevelControl", "PauseBtn");
    run.call("LevelControl", "ResumeBtn");  // the music plays again, the switch still shows off
    const auto audio = run.where("audio", "obj", "bgAudi");
    EXPECT_EQ(audio.back().get("op"), "play");
    EXPECT_EQ(run.where("sprite", "obj", "musicBtn").back().get("sprite"), "sound_off");
}

TEST(PauseMenu, FastForwardAndRateUs) {
    GameRun run({"--start", "GamePlay", "--day", "3"});
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    ASSERT_TRUE(run.tap("fastForwardBtn"));
    run.run(0.1);
    EXPECT_EQ(run.engine().timeScale(), 3.0);
    ASSERT_TRUE(run.tap("normalSpeedBtn"));
    run.run(0.1);
    EXPECT_EQ(run.engine().timeScale(), 1.0);
    run.call("LevelControl", "RateUs");
    const auto links = run.events("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].get("url").rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace td::test
