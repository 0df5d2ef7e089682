/*
 * Checks what happens within a frame and when: the order of its phases, step times at different
 * frame rates, routines across pauses and deactivation, and the destruction of nested objects.
 * Probe components write down what runs, and each test loads a small scene, drives frames and
 * compares those notes or the world's recorded events. The journal is shared between tests, so
 * those that rely on it clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Registry.h"
#include "support/Probe.h"
#include "support/World.h"

namespace td::test {

// Notes each phase of the frame it takes part in, with the frame number.
class OrderProbe : public Component {
public:
    std::vector<std::string> seen;
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void Tick() { note("step"); }
    // Runs up to its first wait as soon as it is started, so a note appears before any frame has
    // passed; after that it resumes once a frame.
    Routine EveryFrame() {
        while (true) {
            note("routine");
            co_await nextFrame();
        }
    }
    // Deactivates its own object half-way: the routine ends there, and nothing of it is left.
    Routine SwitchSelfOff() {
        co_await waitGame(0.1);
        note("before");
        // Ending the routine does not cut off the code already running: it goes on to the next
        // `co_await`, and what follows that is never reached.
        object().setActive(false);
        note("after, same resume");
        co_await waitGame(0.1);
        note("never");
    }
    // A day's script of waits and steps: everything counts from due times.
    Routine Day() {
        co_await waitGame(0.35);
        invoke("Tick");
        // Falls due at 0.75, between the loop's steps at 0.675 and 0.8, so a scheduled step has to
        // interleave with those the routine invokes.
        schedule("Tick", 0.4);
        co_await waitReal(0.2);
        invoke("Tick");
        for (int i = 0; i < 3; ++i) {
            co_await waitGame(0.125);
            invoke("Tick");
        }
        // The first argument is the delay to the first step, the second the interval. Counted from
        // 0.925 this gives 0.975, 1.275, 1.575 and 1.875; the next, 2.175, lies beyond the two
        // seconds run.
        repeat("Tick", 0.05, 0.3);
    }

private:
    void note(const std::string& what) { seen.push_back(std::to_string(engine().clock().frame) + " " + what); }
};
TD_COMPONENT(OrderProbe) { cls.step("Tick", &OrderProbe::Tick); }

namespace {

TEST(FrameOrder, StartThenUpdateThenScheduledStepsThenRoutinesThenLateUpdate) {
    World w;
    w.load("object A { comp OrderProbe { } }");
    auto* p = w.obj("A").get<OrderProbe>();
    // With frames of 1/60 s, the due times 0.01 and about 0.0267 fall one into each of the two
    // frames.
    p->repeat("Tick", 0.01, 1.0 / 60.0);
    p->startRoutine(p->EveryFrame());
    p->seen.clear();  // the routine's first run is at its start
    w.frames(2);
    EXPECT_EQ(p->seen, (std::vector<std::string>{"1 start", "1 update", "1 step", "1 routine", "1 lateUpdate",
                                                 "2 update", "2 step", "2 routine", "2 lateUpdate"}));
}

TEST(FrameOrder, TheSameScriptGivesTheSameStepTimesAtAnyFrameRate) {
    std::vector<std::vector<double>> runs;
    const double rates[] = {30.0, 60.0, 240.0};
    for (double fps : rates) {
        World w;
        w.load("object A { comp OrderProbe { } }");
        auto* p = w.obj("A").get<OrderProbe>();
        p->startRoutine(p->Day());
        w.run(2.0, fps);
        runs.push_back(w.stepTimes("Tick"));
    }
    // 0.35, 0.55 (a real wait from a game-time wake), 0.675, 0.75 (scheduled 0.4 after 0.35),
    // 0.8, 0.925, then every 0.3 s from 0.975.
    ASSERT_EQ(runs[0].size(), 10u);
    // The 30 fps run is the reference. A step runs on the first frame at or after its due time, so
    // two runs may differ by up to one frame of the slowest rate; 1e-9 absorbs rounding.
    for (std::size_t r = 1; r < runs.size(); ++r) {
        ASSERT_EQ(runs[r].size(), runs[0].size()) << rates[r];
        for (std::size_t i = 0; i < runs[0].size(); ++i)
            EXPECT_LE(std::abs(runs[r][i] - runs[0][i]), 1.0 / 30.0 + 1e-9) << rates[r] << " fps, step " << i;
    }
    // At 240 fps every step runs within one frame of its exact due time.
    const double due[] = {0.35, 0.55, 0.675, 0.75, 0.8, 0.925, 0.975, 1.275, 1.575, 1.875};
    for (std::size_t i = 0; i < 10; ++i) {
        // The lower bound matters as much as the upper: a step may come up to a frame late, but
        // not early.
        EXPECT_GE(runs[2][i], due[i] - 1e-9) << i;
        EXPECT_LT(runs[2][i], due[i] + 1.0 / 240.0 + 1e-9) << i;
    }
}

TEST(Routines, RealTimeWaitsRunWhilePausedAndGameTimeWaitsDoNot) {
    World w;
    w.load("object A { comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    w.engine.setTimeScale(0.0);
    p->startRoutine(p->Waits(3, 0.5, /*real=*/true));
    // The same component as `p`, so both share one `wakes` list, which is why it is cleared before
    // the second routine starts.
    auto* q = w.obj("A").get<Probe>();
    w.run(2.0);
    EXPECT_EQ(p->wakes, (std::vector<double>{0.5, 1.0, 1.5})) << "real seconds, exact";
    EXPECT_DOUBLE_EQ(w.engine.now(), 0.0);
    q->wakes.clear();
    q->startRoutine(q->Waits(1, 0.5, /*real=*/false));
    w.run(2.0);
    EXPECT_TRUE(q->wakes.empty()) << "game time stands still";
    w.engine.setTimeScale(1.0);
    // The game wait began while the clock stood at 0 and still needs its full 0.5 s; the small
    // extra keeps rounding from leaving it just short.
    w.run(0.5 + 1e-6);
    EXPECT_EQ(q->wakes.size(), 1u);
}

TEST(Routines, ARoutineStartedOnAnInactiveObjectNeverRunsAndIsLogged) {
    journal().clear();
    World w;
    w.load("object A { active false; comp Probe { } }");
    auto* p = w.obj("A").get<Probe>();
    p->startRoutine(p->Waits(1, 0.1, false));
    // Activated only after the refused start, to show that the routine is dropped and not held
    // back until the object is live.
    w.obj("A").setActive(true);
    w.run(1.0);
    EXPECT_TRUE(p->wakes.empty());
    bool logged = false;
    for (const auto& e : w.events("log"))
        logged |= e.get("text").find("routine not started: A is not live") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(Routines, ARoutineThatDeactivatesItsOwnObjectEndsThere) {
    World w;
    w.load("object A { comp OrderProbe { } }");
    auto* p = w.obj("A").get<OrderProbe>();
    p->startRoutine(p->SwitchSelfOff());
    w.run(0.5);
    // Switching the object on again must not revive the routine, so `never` has to stay absent
    // through this second half-second.
    w.obj("A").setActive(true);
    w.run(0.5);
    // Keeps the routine's own notes only and strips the frame number, so `7 before` becomes
    // `before`. `late` needs its own test because `lateUpdate` has a capital U and does not
    // contain `update`.
    std::vector<std::string> notes;
    for (const auto& s : p->seen)
        if (s.find("start") == std::string::npos && s.find("update") == std::string::npos &&
            s.find("late") == std::string::npos)
            notes.push_back(s.substr(s.find(' ') + 1));
    EXPECT_EQ(notes, (std::vector<std::string>{"before", "after, same resume"}));
}

TEST(Destroy, AnObjectAndItsChildDestroyedInOneFrameAreEachDestroyedOnce) {
    for (const bool parentFirst : {true, false}) {
        journal().clear();
        World w;
        w.load(
            "object A { comp Probe { label a }; object B { comp Probe { label b } } }\nobject C { comp Probe { label c "
            "} }");
        w.frames(1);
        // Drops what loading and the first frame wrote, leaving only the entries of the
        // destruction.
        journal().clear();
        GameObject& a = w.obj("A");
        GameObject& b = w.obj("A/B");
        w.engine.destroy(parentFirst ? a : b);
        w.engine.destroy(parentFirst ? b : a);
        // `a` is requested a second time through the same reference, which works because the
        // objects stay in place until the frames below run.
        w.engine.destroy(a);
        w.frames(2);
        // Children go first whichever was asked for first, and nobody twice.
        EXPECT_EQ(journal(), (std::vector<std::string>{"b:onDisable", "b:onDestroy", "a:onDisable", "a:onDestroy"}))
            << parentFirst;
        EXPECT_EQ(w.engine.find("A"), nullptr) << parentFirst;
        EXPECT_NE(w.engine.find("C"), nullptr) << parentFirst;
        EXPECT_EQ(w.engine.roots().size(), 1u) << parentFirst;
    }
}

}  // namespace
}  // namespace td::test
