// Two things in one frame: a pause tapped in the frame a scheduled overlay shows, and two
// presses of steps that load a scene. The pause menu stays above everything the day shows and
// no scene starts paused; a step that loads a scene is taken once per load.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/GameRun.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// Every live widget in the order the screen draws them: canvas by canvas, each widget before
// its children.
std::vector<const GameObject*> drawOrder(Engine& engine) {
    std::vector<const GameObject*> out;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        out.push_back(&o);
        for (GameObject* child : engine.ui().childrenInDrawOrder(o)) visit(*child);
    };
    for (Canvas* canvas : engine.ui().canvases())
        if (canvas->running()) visit(canvas->object());
    return out;
}

std::ptrdiff_t drawnAt(const std::vector<const GameObject*>& order, const std::string& name) {
    const auto it = std::find_if(order.begin(), order.end(), [&](const GameObject* o) { return o->name() == name; });
    return it == order.end() ? -1 : it - order.begin();
}

bool reachable(Engine& engine, const std::string& name) {
    const auto& buttons = engine.ui().reachableButtons();
    return std::any_of(buttons.begin(), buttons.end(), [&](const Button* b) { return b->object().name() == name; });
}

// Day 2 played by hand to its hire: the closing fade comes at 36.03 s and the level-complete
// panel at 38.53 s of game time; a pause tapped at these moments lands in their frame.
const char* kDay2ToTheHire = "9 tap cvTxtBtn\n10 tap startInterviewBtn\n15 tap nxtBtn\n26 tap hireBtn\n";

std::int64_t frameOfStep(const GameRun& run, const std::string& step) {
    const auto steps = run.where("step", "name", step);
    return steps.empty() ? 0 : steps.front().frame;
}

TEST(SameFrame, APauseInTheFrameAnOverlayShowsKeepsThePauseMenuOnTopAndTheNextDayRuns) {
    struct Case {
        const char* overlay;  // the object shown in the pause's frame
        const char* shownBy;  // the scheduled step that shows it
        double pauseAt;
        int fps;
    };
    const Case cases[] = {
        {"fadeIn", "FadeFunction", 35.99, 60},
        {"LevelComplete", "LevelCompleteFunction", 38.49, 60},
        {"fadeIn", "FadeFunction", 35.99, 30},
        {"LevelComplete", "LevelCompleteFunction", 38.49, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.overlay) + " at " + std::to_string(c.fps) + " fps");
        TempDir dir("race");
        // Next while paused (covered), Resume once the pause's interstitial is gone, then Next.
        const std::string script = dir.write("pause.txt", std::string(kDay2ToTheHire) + std::to_string(c.pauseAt) +
                                                              " tap pauseBtn\n41 tap NextLevel\n42 tap ResumeBtn\n"
                                                              "46 tap NextLevel\n");
        GameRun run(
            {"--start", "GamePlay", "--day", "2", "--seed", "7", "--fps", std::to_string(c.fps), "--script", script});
        ASSERT_TRUE(run.ok());
        run.run(40.5, c.fps);
        const std::int64_t paused = frameOfStep(run, "PauseBtn");
        ASSERT_NE(paused, 0);
        ASSERT_EQ(frameOfStep(run, c.shownBy), paused) << "the race: the overlay comes in the pause's frame";
        ASSERT_TRUE(run.engine().find(c.overlay)->live());
        ASSERT_EQ(run.engine().timeScale(), 0.0);

        const auto order = drawOrder(run.engine());
        EXPECT_GT(drawnAt(order, "pausepanel"), drawnAt(order, c.overlay))
            << "the overlay is drawn over the pause menu";
        EXPECT_TRUE(reachable(run.engine(), "resumeBtn"));
        EXPECT_FALSE(reachable(run.engine(), "nextBtn"));

        run.run(10.0, c.fps);
        EXPECT_EQ(run.stepTimes("ResumeBtn").size(), 1u);
        ASSERT_EQ(run.stepTimes("NextLevel").size(), 1u) << "Next is under the pause menu until Resume";
        EXPECT_GT(frameOfStep(run, "NextLevel"), frameOfStep(run, "ResumeBtn"));
        EXPECT_EQ(run.store().getInt("levelNo", -1), 2);
        EXPECT_EQ(run.engine().timeScale(), 1.0);
        EXPECT_EQ(run.stepTimes("Level3Working").size(), 1u);
        const double dayStart = run.stepTimes("Level3Working").front();
        EXPECT_GT(run.engine().now(), dayStart + 1.0) << "the next day stands still";
    }
}

// However the frame's steps fall, a pause left on when the next day loads is lifted at the
// load, and a fast-forward carries into the next day. A pause asked for after Next, with the
// load on its way, is not taken: no pause menu, no medium rectangle carried into the next day.
TEST(SameFrame, TheNextDayNeverStartsPausedButKeepsTheFastForward) {
    struct Case {
        const char* step;  // taken in the frame of Next
        bool beforeNext;
        double scaleAfter;
        std::size_t pausesTaken;
    };
    for (const Case c :
         {Case{"PauseBtn", true, 1.0, 1}, Case{"TimeScaleIncrease", true, 3.0, 0}, Case{"PauseBtn", false, 1.0, 0}}) {
        SCOPED_TRACE(std::string(c.step) + (c.beforeNext ? " before Next" : " after Next"));
        GameRun run({"--start", "GamePlay", "--day", "3"});
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        run.call("LevelControl", "LevelCompleteFunction");
        run.run(0.5);
        if (c.beforeNext) run.call("LevelControl", c.step);
        run.call("LevelControl", "NextLevel");
        if (!c.beforeNext) run.call("LevelControl", c.step);
        run.run(2.0);
        EXPECT_EQ(run.where("analytics", "names", "Pause_Clicked").size(), c.pausesTaken);
        EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(true)").size(), c.pausesTaken);
        EXPECT_EQ(run.store().getInt("levelNo", -1), 3);
        EXPECT_EQ(run.engine().timeScale(), c.scaleAfter);
        ASSERT_EQ(run.stepTimes("Level4Working").size(), 1u);
        EXPECT_GT(run.engine().now(), run.stepTimes("Level4Working").front() + 1.0);
    }
}

std::size_t sceneLoads(const GameRun& run) { return run.where("scene", "op", "load").size(); }

// Two fingers on the level-complete panel (or the pause menu) in one frame: the first press
// loads its scene, the second finds the load on its way and does nothing. No interstitial is
// ready, so no ad-break panel comes up over the buttons between the two.
TEST(SameFrame, TwoPressesThatLoadAScene) {
    struct Case {
        const char* first;
        const char* second;
        bool paused;        // pressed on the pause menu
        const char* scene;  // the scene that loads
        int levelNo;        // afterwards (day 4 is played: 3)
    };
    const Case cases[] = {
        {"homeBtn", "restartBtn", true, "MainMenu", 3},
        {"nextBtn", "nextBtn", false, "GamePlay", 4},
        {"nextBtn", "completeHomeBtn", false, "GamePlay", 4},
        {"completeHomeBtn", "nextBtn", false, "MainMenu", 3},
        {"completeRestartBtn", "nextBtn", false, "GamePlay", 3},
        {"completeRestartBtn", "completeRestartBtn", false, "GamePlay", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " and " + c.second);
        GameRun run({"--start", "GamePlay", "--day", "4", "--ads", "none"}, dataWithMenu());
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        run.call("LevelControl", c.paused ? "PauseBtn" : "LevelCompleteFunction");
        run.run(1.0);
        const std::size_t loadsBefore = sceneLoads(run);
        const std::size_t interstitialsBefore = run.where("ad", "detail", "Show_Interstitial(false)").size();
        ASSERT_TRUE(run.tap(c.first));
        ASSERT_TRUE(run.tap(c.second));
        run.run(1.0 / 60);
        run.run(1.0 / 60);  // both lifted in this frame
        EXPECT_EQ(sceneLoads(run), loadsBefore + 1);
        EXPECT_EQ(run.engine().sceneName(), c.scene);
        EXPECT_EQ(run.store().getInt("levelNo", -1), c.levelNo);
        // Next brings an interstitial on the way, home and restart none.
        const bool next = std::string(c.first) == "nextBtn";
        EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(false)").size() - interstitialsBefore, next ? 1u : 0u);
    }
}

// The way to the menu's level selection: the first-run language panel, then play; the loading
// overlay and the interstitial that come with the selection are gone 6 s later.
void openTheLevelSelection(GameRun& run) {
    run.run(1.0);
    ASSERT_TRUE(run.tap("languageBtn[1]"));
    run.run(1.0);
    ASSERT_TRUE(run.tap("playBtn"));
    run.run(6.0);
}

// Two presses that both get through in one frame, whatever brought them (a finger on the
// button as a key confirms it): the button's click calls made twice.
void clickTwice(GameRun& run, const std::string& first, const std::string& second) {
    Button* a = run.engine().ui().findButton(first);
    Button* b = run.engine().ui().findButton(second);
    ASSERT_NE(a, nullptr) << first;
    ASSERT_NE(b, nullptr) << second;
    a->click();
    b->click();
}

// The loading screens' continue, pressed twice before the next scene appears: one ad. (A
// second finger is already covered by the ad-break panel the menu's continue shows.)
TEST(SameFrame, TheLoadingScreensContinueOncePerLoad) {
    struct Case {
        const char* start;
        bool toTheSelection;    // the menu's loading screen, reached through a day
        const char* adRequest;  // what its continue asks of the ad network
        const char* scene;
    };
    const Case cases[] = {
        {"Boot", false, "ShowAdIfReady", "MainMenu"},
        {"MainMenu", true, "Show_Interstitial(false)", "GamePlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameRun run({"--start", c.start}, dataWithMenu());
        ASSERT_TRUE(run.ok());
        if (c.toTheSelection) {
            openTheLevelSelection(run);
            ASSERT_TRUE(run.tap("day1"));
        }
        run.run(10.0);  // the boot splash's 9 s, or the loading screen's 3 s and its load
        const std::size_t before = run.where("ad", "detail", c.adRequest).size();
        clickTwice(run, "tapToContinueBtn", "tapToContinueBtn");
        run.run(0.5);
        EXPECT_EQ(run.engine().sceneName(), c.scene);
        EXPECT_EQ(run.where("ad", "detail", c.adRequest).size() - before, 1u);
    }
}

// Two days chosen in one frame: the first is played. A second finger finds the level
// selection already closed by the first; a second press that reaches the menu all the same is
// ignored while the loading screen is up.
TEST(SameFrame, TheMenuTakesOneDayPerVisit) {
    struct Case {
        const char* how;
        std::function<void(GameRun&)> chooseTwo;
    };
    const Case cases[] = {
        {"two fingers",
         [](GameRun& run) {
             ASSERT_TRUE(run.tap("day3"));
             ASSERT_TRUE(run.tap("day5"));
         }},
        {"two presses through", [](GameRun& run) { clickTwice(run, "day3", "day5"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameRun run({"--start", "MainMenu", "--pref", "UnlockedLevel=6"}, dataWithMenu());
        ASSERT_TRUE(run.ok());
        openTheLevelSelection(run);
        c.chooseTwo(run);
        run.run(0.5);
        EXPECT_EQ(run.store().getInt("levelNo", -1), 2);
        EXPECT_TRUE(run.engine().find("loadingPnl")->live());
        run.run(5.0);
        ASSERT_TRUE(run.tap("tapToContinueBtn"));
        run.run(0.5);
        EXPECT_EQ(run.engine().sceneName(), "GamePlay");
        EXPECT_EQ(run.stepTimes("Level3Working").size(), 1u) << "day 3 is played";
    }
}

}  // namespace
}  // namespace td::test
