// The player's walk with the follow camera, as day 1 runs it: the real office of the gameplay
// scene (its walls, desks and doors), the stick held so the player walks round and round, the
// walking view easing after the character and checking for walls. Reports the time of an
// engine frame of that walk against a frame of the same scene with the player standing (the
// view still live), and the heap allocations of a steady-state frame of each (goal 0).
//
//   td_bench_walking --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include "support/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "game/world/FollowCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

using namespace td;

// The shipped office and the player's part (with the people's looks it wears), with the
// walking controls shown.
const char* kScene = R"(
include "people"
include "office"
include "player"
object Cam { pos 0 30 -30; rot 50 0 0; comp Camera { depth 1 } }
)";

struct Walk {
    Engine engine{EngineConfig{TD_SOURCE_DATA_DIR}};
    explicit Walk(Vec2 stick) {
        if (!engine.loadSceneText("Walk", kScene)) std::abort();
        GameObject* control = engine.find("walkPlayerControl");
        GameObject* view = engine.find("walkingView");
        if (!control || !view || !view->get<FollowCamera>()) std::abort();
        control->setActive(true);
        engine.input().setExternalStick(stick);
        for (int i = 0; i < 240; ++i) engine.frame(1.0 / 60.0);  // past every start and first growth
    }
};

// Frames of `walk`, counting the heap allocations they make.
void frames(benchmark::State& state, Walk& walk) {
    long long allocations = 0, count = 0;
    for (auto _ : state) {
        const long long before = td::bench::heapAllocations();
        walk.engine.frame(1.0 / 60.0);
        allocations += td::bench::heapAllocations() - before;
        ++count;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(count));
}

void BM_Standing(benchmark::State& state) {
    Walk walk({0.0f, 0.0f});
    frames(state, walk);
}
BENCHMARK(BM_Standing);

void BM_WalkingWithFollowCamera(benchmark::State& state) {
    Walk walk({0.6f, 0.8f});  // ahead and to the right: round and round, along walls at times
    frames(state, walk);
}
BENCHMARK(BM_WalkingWithFollowCamera);

}  // namespace

BENCHMARK_MAIN();
