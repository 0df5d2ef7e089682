// The percentage on the progress bars and the loading screen's own timeline.
#include <gtest/gtest.h>

#include "game/flow/LoadingBar.h"
#include "support/World.h"

namespace td::test {
namespace {

TEST(LoadingBar, PercentageRoundsHalvesToEvenInSinglePrecision) {
    struct Case {
        float fill;
        const char* shown;
    };
    const Case cases[] = {{0.0f, "0%"},    {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"},
                          {0.875f, "88%"}, {1.0f, "100%"},  {0.005f, "0%"},  {0.333f, "33%"}};
    for (const auto& c : cases) EXPECT_EQ(fillPercentText(c.fill), c.shown) << "fill " << c.fill;
}

TEST(LoadingBar, WritesTheFillOfItsImageEachFrame) {
    World w;
    w.load(R"(
object Canvas {
  comp Canvas { }
  object bar {
    comp LoadingBar1 { percentTxt percentTxt; fillImg fillImg }
    object fillImg { comp Rect { }; comp Image { fillAmount 0.125 } }
    object percentTxt { comp Rect { }; comp Text { } }
  }
}
)");
    w.frames(2);
    EXPECT_EQ(w.obj("percentTxt").get<Text>()->text(), "12%");
    w.obj("fillImg").get<Image>()->fillAmount = 0.375f;
    w.frames(1);
    EXPECT_EQ(w.obj("percentTxt").get<Text>()->text(), "38%");
}

// The loading screen of the menu: its button never before 3 s of real time after the panel
// is first shown, also while the game is paused; one progress line.
TEST(SceneLoader, ButtonAfterThreeRealSecondsAndOneProgressLine) {
    EngineConfig config;
    config.dataDir = TD_SOURCE_DATA_DIR;
    World w(config);
    w.load(R"(
object Canvas {
  comp Canvas { }
  object loadingPnl {
    active false
    comp SceneLoader { tapToContinueBtn tapToContinueBtn; loadingTxt loadingTxt }
    object loadingTxt { comp Rect { }; comp Text { text "Loading" } }
    object tapToContinueBtn { active false; comp Rect { }; comp Image { }; comp Button { } }
  }
}
)");
    w.engine.setTimeScale(0.0);  // real-time waits run on while paused
    w.run(1.0);
    w.obj("Canvas/loadingPnl").setActive(true);
    const double shownAt = w.engine.clock().realTime;
    w.run(5.0);
    const auto on = w.events("active", "tapToContinueBtn");
    ASSERT_FALSE(on.empty());
    EXPECT_GE(on.front().rt - shownAt, 3.0 - 1e-6);
    EXPECT_FALSE(w.obj("loadingTxt").activeSelf());
    std::size_t progress = 0;
    for (const auto& e : w.events("log")) progress += e.get("text") == "0";
    EXPECT_EQ(progress, 1u);
}

}  // namespace
}  // namespace td::test
