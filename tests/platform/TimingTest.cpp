#include <gtest/gtest.h>

#include <cmath>

#include "platform/Registry.h"
#include "support/Probe.h"
#include "support/World.h"

namespace td::test {
namespace {

// The due times a step saw, at several frame rates: always the same, never drifting.
TEST(Timing, RepeatingStepsKeepExactDueTimesAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 240.0, 1000.0}) {
        World w;
        w.load("object A { comp Probe { } }");
        auto* p = w.obj("A").get<Probe>();
        p->repeat("Ping", 3.0, 30.0);
        w.run(100.0, fps);
        ASSERT_EQ(p->stepTimes.size(), 4u) << fps;
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p->stepTimes[static_cast<size_t>(i)], 3.0 + 30.0 * i) << fps;
        // The frame that ran each step is at most one frame later than its due time.
        const auto traced = w.stepTimes("Ping");
        for (size_t i = 0; i < traced.size(); ++i) EXPECT_LT(traced[i] - p->stepTimes[i], 1.0 / fps + 1e-9) << fps;
    }
}

TEST(Timing, AStepScheduledInsideAStepCountsFromItsDueTime) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    p->schedule("Chain", 1.01);
    w.run(3.0, 10.0);  // 10 fps: the frame runs Chain late, at 1.1
    ASSERT_EQ(p->stepTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(p->stepTimes[0], 1.01);
    EXPECT_DOUBLE_EQ(p->stepTimes[1], 1.51);
}

// Two steps due at the same moment, one scheduled directly and one by a step in between:
// whatever the frame rate and however many frames went before, the one scheduled first runs
// first (summed frame lengths carry rounding that must not decide it).
TEST(Timing, TiesRunInTheOrderTheyWereScheduledAtEveryFrameRate) {
    for (double fps : {30.0, 60.0, 144.0, 240.0}) {
        for (int framesBefore = 1; framesBefore <= 40; ++framesBefore) {
            World w;
            w.load("object A { comp Probe { } }");
            auto* p = w.obj("A").get<Probe>();
            for (int i = 0; i < framesBefore; ++i) w.engine.frame(1.0 / fps);
            p->chainDelay = 2.0;
            p->schedule("Pong", 3.0);   // due 3 s from now
            p->schedule("Chain", 1.0);  // schedules Ping 2 s after its own due time: also 3 s
            w.run(4.0, fps);
            std::vector<std::string> order;
            for (const auto& e : w.engine.trace().events())
                if (e.ev == "step" && (e.get("name") == "Pong" || e.get("name") == "Ping"))
                    order.push_back(e.get("name"));
            EXPECT_EQ(order, (std::vector<std::string>{"Pong", "Ping"}))
                << fps << " fps after " << framesBefore << " frames";
        }
    }
}

TEST(Timing, TimeScaleStopsAndSpeedsUpGameTimeButNotRealTime) {
    struct Case {
        double scale;
        int pingsIn3RealSeconds;
    };
    for (const Case c : {Case{0.0, 0}, Case{1.0, 3}, Case{3.0, 9}}) {
        World w;
        w.load("object A { comp Probe { } }");
        auto* p = w.obj("A").get<Probe>();
        p->repeat("Ping", 1.0, 1.0);
        p->startRoutine(p->Waits(2, 1.0, /*real=*/true));
        w.engine.setTimeScale(c.scale);
        w.run(3.0 + 1e-6);
        EXPECT_EQ(static_cast<int>(p->stepTimes.size()), c.pingsIn3RealSeconds) << c.scale;
        EXPECT_EQ(p->wakes.size(), 2u) << "real-time waits run on whatever the scale, " << c.scale;
    }
}

TEST(Timing, CancelAllOrOneByName) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    p->repeat("Ping", 1.0, 1.0);
    p->schedule("Chain", 2.0);
    EXPECT_TRUE(p->isScheduled("Chain"));
    p->cancelScheduled("Chain");
    EXPECT_FALSE(p->isScheduled("Chain"));
    w.run(2.5);
    EXPECT_EQ(p->stepTimes.size(), 2u);
    p->cancelScheduled();
    w.run(3.0);
    EXPECT_EQ(p->stepTimes.size(), 2u);
}

TEST(Timing, ScheduledStepsGoOnWhileTheComponentIsDisabledOrItsObjectInactive) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    p->repeat("Ping", 0.5, 0.5);
    p->setEnabled(false);
    w.run(1.0 + 1e-6);
    w.obj("A").setActive(false);
    w.run(1.0 + 1e-6);
    EXPECT_EQ(p->stepTimes.size(), 4u);
}

TEST(Timing, RoutinesEndWhenTheObjectStopsBeingLiveButNotWhenDisabled) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    p->startRoutine(p->Waits(10, 0.1, false));
    w.run(0.25);
    p->setEnabled(false);
    w.run(0.2);
    const auto woke = p->wakes.size();
    EXPECT_EQ(woke, 4u);
    w.obj("A").setActive(false);
    w.obj("A").setActive(true);
    w.run(1.0);
    EXPECT_EQ(p->wakes.size(), woke) << "deactivation ended the routine for good";
}

TEST(Timing, StepsByNameRecordTheirStartAndAMissingStepIsALoggedNoOp) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    EXPECT_TRUE(p->invoke("Add", 5));
    EXPECT_EQ(p->ticks, 5);
    EXPECT_FALSE(p->invoke("NoSuchStep"));
    const auto steps = w.events("step", "Add");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].get("arg"), "5");
    EXPECT_EQ(steps[0].get("comp"), "Probe");
    bool warned = false;
    for (const auto& e : w.events("log")) warned |= e.get("text").find("NoSuchStep") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Starts, in its first update, a routine that waits no time: the wait means "a later frame".
class ZeroWaiter : public Component {
public:
    long startedIn = -1, wokeIn = -1;
    void update() override {
        if (startedIn >= 0) return;
        startedIn = engine().clock().frame;
        startRoutine(wake());
    }
    Routine wake() {
        co_await waitGame(0.0);
        wokeIn = engine().clock().frame;
    }
};

}  // namespace
TD_COMPONENT(ZeroWaiter) {}
namespace {

TEST(Timing, AWaitOfNoTimeGoesOnInALaterFrameNeverTheSameOne) {
    World w;
    w.load("object o { comp ZeroWaiter { } }\n");
    w.frames(3);
    auto& z = *w.obj("o").get<ZeroWaiter>();
    ASSERT_GE(z.startedIn, 0);
    EXPECT_EQ(z.wokeIn, z.startedIn + 1);
}

}  // namespace
}  // namespace td::test
