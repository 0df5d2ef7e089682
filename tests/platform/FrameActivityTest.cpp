// A frame that runs none of the world's code leaves Engine::activity as it was: what lets a
// window keep its picture. Each way the world's code runs or the world changes moves it.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/Registry.h"
#include "support/World.h"

namespace td::test {

// No update of its own: it runs only when a step falls due or a routine wakes.
class StillProbe : public Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
    Routine WakeAfter(double seconds) { co_await waitGame(seconds); }
};
TD_COMPONENT(StillProbe) { cls.step("Tick", &StillProbe::Tick); }

class UpdatingProbe : public Component {
public:
    void update() override {}
};
TD_COMPONENT(UpdatingProbe) {}

namespace {

struct ActivityCase {
    const char* what;
    const char* scene;
    std::function<void(World&)> act;  // done between two frames
    bool moves;                       // whether the frame after it moves the count
};

TEST(FrameActivity, MovesOnlyWhenTheWorldRunsItsCode) {
    const char* still = "object A { comp StillProbe { } }";
    const ActivityCase cases[] = {
        {"nothing", still, [](World&) {}, false},
        {"a step falls due", still, [](World& w) { w.obj("A").get<StillProbe>()->schedule("Tick", 0.01); }, true},
        {"a routine wakes", still,
         [](World& w) {
             auto* p = w.obj("A").get<StillProbe>();
             p->startRoutine(p->WakeAfter(0.01));
         },
         true},
        {"an object is removed", still, [](World& w) { w.engine.destroy(w.obj("A")); }, true},
        {"a scene that cannot be built is asked for", still, [](World& w) { w.engine.loadScene("NoSuchScene"); }, true},
        {"a component updates", "object A { comp UpdatingProbe { } }", [](World&) {}, true},
        {"a touch begins", still,
         [](World& w) {
             w.engine.input().addTouch(Touch{0, Touch::Phase::Began, {10.0f, 10.0f}});
         },
         true},
    };
    for (const ActivityCase& c : cases) {
        World w;
        w.load(c.scene);
        w.frames(3);  // the starts are over
        c.act(w);
        const std::uint64_t before = w.engine.activity();
        w.frames(2);
        EXPECT_EQ(w.engine.activity() != before, c.moves) << c.what;
    }
}

TEST(FrameActivity, QuietFramesAfterAStepStayQuiet) {
    World w;
    w.load("object A { comp StillProbe { } }");
    auto* p = w.obj("A").get<StillProbe>();
    p->schedule("Tick", 0.05);
    w.frames(6);
    ASSERT_EQ(p->ticks, 1);
    const std::uint64_t after = w.engine.activity();
    w.run(1.0);
    EXPECT_EQ(w.engine.activity(), after);
}

TEST(FrameActivity, TheNextStepIsDueInRealSecondsAtTheTimeScale) {
    World w;
    w.load("object A { comp StillProbe { } }");
    w.frames(1);
    EXPECT_FALSE(w.engine.realSecondsToNextStep().has_value()) << "no step waits";
    const double now = w.engine.clock().gameTime;
    w.obj("A").get<StillProbe>()->schedule("Tick", 2.0);
    ASSERT_TRUE(w.engine.realSecondsToNextStep().has_value());
    EXPECT_NEAR(*w.engine.realSecondsToNextStep(), w.engine.clock().gameTime + 2.0 - now, 1e-6);
    w.engine.setTimeScale(2.0);
    EXPECT_NEAR(*w.engine.realSecondsToNextStep(), 1.0, 1e-6);
    w.engine.setTimeScale(0.0);
    EXPECT_FALSE(w.engine.realSecondsToNextStep().has_value()) << "a paused clock brings no step";
}

}  // namespace
}  // namespace td::test
