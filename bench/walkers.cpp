// 1,000 waypoint walkers on long paths: the cost of one walker's frame in the engine against
// the same formulas on plain arrays, and the heap allocations of a frame.
//
//   td_bench_walkers --benchmark_repetitions=5
//       prints ns per walker per frame for each (fastest repetition), the ratio to the bare
//       formulas, and the allocations per engine frame
#include <benchmark/benchmark.h>
#include "support/HeapCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/FlyingAiGeneric.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "support/RatioReporter.h"

namespace {

using namespace td;

constexpr int kWalkers = 1000;
// A zigzag some 580 units long: 1,000 paths of 96 waypoints and their walkers stay within the
// 100,000 objects a scene may build (platform/SceneLimits.h). `--waypoints=N` makes it shorter
// for a run under an instruction counter (callgrind): a walker's frame costs the same on any
// length of path.
int waypointsPerPath = 96;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kMoveSpeed = 4.0f, kRotationSpeed = 3.0f;

Vec3 waypointAt(int walker, int i) {
    const float lane = static_cast<float>(walker % 40) * 50.0f;
    const float row = static_cast<float>(walker / 40) * 50.0f;
    return {lane + (i % 2 ? 3.0f : -3.0f), 0.0f, row + static_cast<float>(i) * 6.0f};
}

std::string sceneText() {
    std::ostringstream s;
    for (int w = 0; w < kWalkers; ++w) {
        s << "object path" << w << " {\n";
        for (int i = 0; i < waypointsPerPath; ++i) {
            const Vec3 p = waypointAt(w, i);
            s << " object w" << i << " { pos " << p.x << " 0 " << p.z << " }\n";
        }
        s << "}\nobject walker" << w << " { comp FlyingAiGeneric { enabled false; WayPoints path" << w << "; MoveSpeed "
          << kMoveSpeed << "; RotationSpeed " << kRotationSpeed << " } }\n";
    }
    return s.str();
}

// The engine with the walkers, built once.
struct Office {
    Engine engine;
    std::vector<FlyingAiGeneric*> walkers;
    Office() {
        if (!engine.loadSceneText("Bench", sceneText())) std::abort();
        for (int w = 0; w < kWalkers; ++w)
            walkers.push_back(engine.find("walker" + std::to_string(w))->get<FlyingAiGeneric>());
        for (auto* w : walkers) w->setEnabled(true);
        engine.frame(kDt);
    }
    // Walkers near their path's end start again (outside the timing).
    void restartFinished() {
        for (auto* w : walkers)
            if (w->pointer > waypointsPerPath * 3 / 4 || !w->enabled()) {
                w->setEnabled(false);
                w->setEnabled(true);
            }
    }
};

Office& office() {
    static Office o;
    return o;
}

// The same walk on plain arrays: no objects, no transforms, no engine.
struct BareWalkers {
    std::vector<Vec3> waypoints;  // waypointsPerPath per walker
    std::vector<Vec3> position;
    std::vector<Quat> rotation;
    std::vector<int> pointer;
    BareWalkers() {
        for (int w = 0; w < kWalkers; ++w)
            for (int i = 0; i < waypointsPerPath; ++i) waypoints.push_back(waypointAt(w, i));
        restart(true);
    }
    void restart(bool all) {
        position.resize(kWalkers);
        rotation.resize(kWalkers);
        pointer.resize(kWalkers);
        for (int w = 0; w < kWalkers; ++w)
            if (all || pointer[static_cast<std::size_t>(w)] > waypointsPerPath * 3 / 4) {
                position[static_cast<std::size_t>(w)] = waypoints[static_cast<std::size_t>(w * waypointsPerPath)];
                rotation[static_cast<std::size_t>(w)] = Quat{1, 0, 0, 0};
                pointer[static_cast<std::size_t>(w)] = 0;
            }
    }
    [[gnu::noinline]] void frame() {  // noinline: an instruction counter can count its calls
        for (std::size_t w = 0; w < static_cast<std::size_t>(kWalkers); ++w) {
            const Vec3* path = &waypoints[w * waypointsPerPath];
            int& p = pointer[w];
            if (glm::distance(path[p], position[w]) <= 3.0f) ++p;
            if (p >= waypointsPerPath) p = waypointsPerPath - 1;
            const Vec3 target = path[p] - position[w];
            const Quat turned = slerpClamped(rotation[w], lookRotation(target, kWorldUp), kDt * kRotationSpeed);
            rotation[w] = turned;
            position[w] = position[w] + turned * kForward * kDt * kMoveSpeed;
        }
    }
};

void BM_BareFormulas(benchmark::State& state) {
    static BareWalkers bare;
    long long frames = 0;
    for (auto _ : state) {
        bare.frame();
        benchmark::DoNotOptimize(bare.position.data());
        if ((++frames & 1023) == 0) {
            state.PauseTiming();
            bare.restart(false);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkers);
}

// One frame of the walkers' own steps, called as the engine calls them.
[[gnu::noinline]] void walkerFrame(Office& o) {
    for (FlyingAiGeneric* w : o.walkers) w->update();
}

// The walkers' own per-frame step, called as the engine calls it.
void BM_WalkerSteps(benchmark::State& state) {
    Office& o = office();
    long long frames = 0;
    for (auto _ : state) {
        walkerFrame(o);
        if ((++frames & 1023) == 0) {
            state.PauseTiming();
            o.restartFinished();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkers);
}

// A whole engine frame with the walkers in it, and the allocations it makes.
void BM_EngineFrame(benchmark::State& state) {
    Office& o = office();
    o.restartFinished();
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        const long long before = td::bench::heapAllocations();
        o.engine.frame(kDt);
        allocations += td::bench::heapAllocations() - before;
        if ((++frames & 1023) == 0) {
            state.PauseTiming();
            o.restartFinished();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kWalkers);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(BM_BareFormulas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkerSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--waypoints=", 0) == 0)
            waypointsPerPath = std::clamp(std::atoi(argv[i] + 12), 8, 96);
    td::bench::RatioReporter reporter("BM_BareFormulas", "ns per walker per frame", "the bare formulas",
                                      1000.0 / kWalkers);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
