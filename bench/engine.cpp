// Engine hot paths: the cost of a frame against a bare loop doing the same component work,
// heap allocations in a steady-state frame, and loading a large scene file.
//
//     build/release/bench/td_bench_engine
//
// The figures that matter are printed at the end as ratios against the bare loop of the same
// run, and as allocations per frame.
#include <benchmark/benchmark.h>
#include "support/HeapCounter.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneBuilder.h"

// The replaced operators pair malloc with free; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace td {

// The component work both sides do: a walker going round four waypoints of its desk,
// turning smoothly toward where it goes, as the office's walking characters do.
struct Walk {
    Vec3 pos{0.0f};
    Quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    int next = 0;
};
inline void step(Walk& w, float dt) {
    static const Vec3 kCorners[4] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1.5f}, {0, 0, 1.5f}};
    const Vec3 target = kCorners[w.next];
    const Vec3 to = target - w.pos;
    const float distance = glm::length(to);
    const float move = 1.5f * dt;
    if (distance <= move) {
        w.pos = target;
        w.next = (w.next + 1) % 4;
        return;
    }
    w.pos += to * (move / distance);
    w.rot = slerpClamped(w.rot, lookRotation(to), dt * 6.0f);
}

class BenchWalker : public Component {
public:
    Ref<GameObject> target;
    int ticks = 0;
    void update() override {
        Transform& t = object().transform();
        Walk w{t.localPosition(), t.localRotation(), next_};
        step(w, static_cast<float>(engine().deltaTime()));
        next_ = w.next;
        t.setLocalPosition(w.pos);
        t.setLocalRotation(w.rot);
    }
    void Tick() { ++ticks; }
    Routine Patrol() {
        while (true) {
            co_await waitGame(0.25);
            ++ticks;
            co_await nextFrame();
        }
    }

private:
    int next_ = 0;
};
TD_COMPONENT(BenchWalker) { cls.field("target", &BenchWalker::target).step("Tick", &BenchWalker::Tick); }

namespace {

constexpr int kWalkers = 50;

// An office-like scene of `objects` objects: rooms of furniture with solid colliders and
// meshes, two zones per room, a player body, a canvas of widgets, and the walkers. As in the
// game, where every day's objects wait under an inactive root, the second half of the rooms
// is inactive.
std::string officeScene(int objects, int walkers) {
    std::string s = "material desk { color 0.6 0.5 0.4 1 }\n";
    s += "object Player { tag Player; comp Body { } }\n";
    s += "object Canvas {\n  comp Canvas { }\n";
    for (int i = 0; i < 20; ++i)
        s += "  object label" + std::to_string(i) +
             " { comp Rect { anchorMin 0 0; anchorMax 0.2 0.1 } comp Text { text \"Hi\" } }\n";
    s += "}\n";
    int made = 22;
    int room = 0;
    while (made < objects) {
        s += "object room" + std::to_string(room) + " {\n  pos " + std::to_string(room * 12) + " 0 0\n";
        if (made > objects / 2) s += "  active false\n";
        ++made;
        for (int i = 0; i < 99 && made < objects; ++i, ++made) {
            const std::string name = "r" + std::to_string(room) + "o" + std::to_string(i);
            s += "  object " + name + " { pos " + std::to_string(i % 10) + " 0 " + std::to_string(i / 10);
            if (made - 22 < walkers) {
                s += "; comp BenchWalker { target room" + std::to_string(room) + " }";
            } else if (i % 50 == 25) {
                s += "; tag zone" + std::to_string(i) + "; comp BoxCollider { isTrigger true; size 2 2 2 }";
            } else if (i % 3 == 0) {
                s += "; comp BoxCollider { size 1 1 1 }; comp MeshRenderer { shape cube; materials [ desk ] }";
            }
            s += " }\n";
        }
        s += "}\n";
        ++room;
    }
    return s;
}

struct Office {
    Engine engine;
    std::vector<BenchWalker*> walkers;
    explicit Office(int objects) {
        std::vector<SceneError> errors;
        if (!engine.loadSceneText("Office", officeScene(objects, kWalkers), &errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
            std::abort();
        }
        engine.forEachObject([&](GameObject& o) {
            if (auto* w = o.get<BenchWalker>()) walkers.push_back(w);
        });
        // Some walkers also keep a repeating step and a waiting routine, as controllers do.
        for (std::size_t i = 0; i < walkers.size(); i += 5) {
            walkers[i]->repeat("Tick", 0.1, 0.1);
            walkers[i]->startRoutine(walkers[i]->Patrol());
        }
        for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);  // past every start and first growth
    }
};

void BM_BareLoop(benchmark::State& state) {
    std::vector<Walk> walks(kWalkers);
    for (auto _ : state) {
        for (Walk& w : walks) step(w, 1.0f / 60.0f);
        benchmark::DoNotOptimize(walks.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop);

void BM_EngineFrame2000Objects(benchmark::State& state) {
    Office office(2000);
    for (auto _ : state) office.engine.frame(1.0 / 60.0);
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_EngineFrame2000Objects);

// The ratio itself, measured frame by frame with the bare loop right before each frame, so
// that both see the same machine (other work on it moves both alike).
void BM_FrameOverBareLoop(benchmark::State& state) {
    Office office(2000);
    std::vector<Walk> walks(kWalkers);
    std::vector<double> ratios;
    ratios.reserve(1 << 20);
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int rep = 0; rep < 8; ++rep) {
            for (Walk& w : walks) step(w, 1.0f / 60.0f);
            benchmark::DoNotOptimize(walks.data());
            benchmark::ClobberMemory();
        }
        const auto t1 = clock::now();
        for (int rep = 0; rep < 8; ++rep) office.engine.frame(1.0 / 60.0);
        const auto t2 = clock::now();
        if (ratios.size() < ratios.capacity())
            ratios.push_back(std::chrono::duration<double>(t2 - t1).count() /
                             std::chrono::duration<double>(t1 - t0).count());
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["median_ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}
BENCHMARK(BM_FrameOverBareLoop);

void BM_SteadyStateFrameAllocations(benchmark::State& state) {
    Office office(2000);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = td::bench::heapAllocations();
        office.engine.frame(1.0 / 60.0);
        allocations += td::bench::heapAllocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(frames));
}
BENCHMARK(BM_SteadyStateFrameAllocations);

// Parse, build and bind a generated 5,000-object scene file; with `again`, build and bind it
// again from the statements kept when the file reads the same (a scene that loads again, as
// the gameplay scene does every day). Without it the file gets a new last line before each
// load, outside the timing, so that each load parses it.
void loadSceneFile5000Objects(benchmark::State& state, bool again) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("td-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    const std::string text = officeScene(5000, kWalkers);
    std::ofstream(dir / "scenes" / "Big.scene") << text;
    EngineConfig config;
    config.dataDir = dir.string();
    Engine engine(config);
    long long loads = 0;
    for (auto _ : state) {
        if (!again) {
            state.PauseTiming();
            std::ofstream(dir / "scenes" / "Big.scene") << text << "# load " << ++loads << "\n";
            state.ResumeTiming();
        }
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<SceneError> errors;
        if (!buildScene(engine, "Big", nullptr, roots, errors)) state.SkipWithError("the generated scene is faulty");
        benchmark::DoNotOptimize(roots.data());
        state.PauseTiming();
        roots.clear();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
    state.counters["objects"] = 5000;
}
void BM_LoadSceneFile5000Objects(benchmark::State& state) { loadSceneFile5000Objects(state, false); }
void BM_LoadSceneFile5000ObjectsAgain(benchmark::State& state) { loadSceneFile5000Objects(state, true); }
BENCHMARK(BM_LoadSceneFile5000Objects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSceneFile5000ObjectsAgain)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerIteration;
    std::map<std::string, double> allocsPerFrame;
    std::map<std::string, double> ratios;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With --benchmark_repetitions the median stands for the benchmark.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.run_name.function_name;
            if (!median && nsPerIteration.count(name) && r.repetitions > 1) continue;
            nsPerIteration[name] = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
            if (auto it = r.counters.find("allocs_per_frame"); it != r.counters.end())
                allocsPerFrame[name] = it->second;
            if (auto it = r.counters.find("median_ratio"); it != r.counters.end()) ratios[name] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace td

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    td::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ns = reporter.nsPerIteration;
    auto get = [&](const char* name) {
        auto it = ns.find(name);
        return it == ns.end() ? -1.0 : it->second;
    };
    const double bare = get("BM_BareLoop"), frame = get("BM_EngineFrame2000Objects"),
                 load = get("BM_LoadSceneFile5000Objects"), again = get("BM_LoadSceneFile5000ObjectsAgain");
    if (bare > 0 && frame > 0)
        std::printf("\nframe of 2,000 objects (50 updating) / bare loop of the same work: %.2fx (goal <= 1.5x)\n",
                    frame / bare);
    for (const auto& [name, ratio] : reporter.ratios)
        std::printf("  the same, frame by frame against the loop right before it (median): %.2fx\n", ratio);
    for (const auto& [name, allocs] : reporter.allocsPerFrame)
        std::printf("heap allocations per steady-state frame: %.2f (goal 0)\n", allocs);
    if (load > 0)
        std::printf("load of a 5,000-object scene file (parse, build, bind): %.2f ms (goal <= 20 ms)\n", load / 1e6);
    if (load > 0 && again > 0)
        std::printf(
            "  the same file loaded again (build, bind from the kept statements): %.2f ms, %.2fx the first load\n",
            again / 1e6, again / load);
    benchmark::Shutdown();
    return 0;
}
