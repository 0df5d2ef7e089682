// What stands far away must cost nothing per frame. Day 16's office with the player walking
// round (sliding along walls, the walking view checking for walls, the zones watching her),
// then the same with 1,000 solid colliders or 400 walking characters far off in a second
// building. Prints each frame's time as a ratio to the plain day of the same run; the walkers
// are also run without their bodies, which is what their own walking costs.
//
//   td_bench_far_away --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/FlyingAiGeneric.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneBuilder.h"
#include "support/RatioReporter.h"

namespace {

using namespace td;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFarColliders = 1000;
constexpr int kFarWalkers = 400;
constexpr int kWaypoints = 200;
constexpr float kFarX = 300.0f;  // the second building, well beyond the office's 60 m

const char* kDay = R"(
include "office"
include "people"
include "player"
object Cam { pos 0 30 -30; rot 50 0 0; comp Camera { depth 1 } }
)";

// Day 16's objects without its rows of the director's bindings: no director runs here.
std::string dayObjects() {
    std::ifstream in(std::string(TD_SOURCE_DATA_DIR) + "/scenes/day16.scene");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::size_t rows = all.find("\nrows ");
    if (all.empty() || rows == std::string::npos) std::abort();
    return all.substr(0, rows + 1);
}

std::string farColliders() {
    std::ostringstream s;
    for (int i = 0; i < kFarColliders; ++i)
        s << "object farBox" << i << " { pos " << kFarX + static_cast<float>(i % 40) * 3.0f << " 1 "
          << static_cast<float>(i / 40) * 3.0f << "; comp BoxCollider { size 1 2 1 } }\n";
    return s.str();
}

std::string farWalkers(bool bodies) {
    std::ostringstream s;
    for (int w = 0; w < kFarWalkers; ++w) {
        const float lane = kFarX + static_cast<float>(w % 20) * 10.0f, row = static_cast<float>(w / 20) * 10.0f;
        s << "object farPath" << w << " {\n";
        for (int i = 0; i < kWaypoints; ++i)
            s << " object p" << i << " { pos " << lane + (i % 2 ? 2.0f : -2.0f) << " 0 "
              << row + static_cast<float>(i) * 4.0f << " }\n";
        s << "}\nobject farWalker" << w << " { tag walker; pos " << lane << " 0 " << row << "; "
          << (bodies ? "comp Body { } " : "") << "comp FlyingAiGeneric { WayPoints farPath" << w
          << "; MoveSpeed 3; RotationSpeed 5 } }\n";
    }
    return s.str();
}

struct Day {
    Engine engine{EngineConfig{TD_SOURCE_DATA_DIR}};
    std::vector<FlyingAiGeneric*> walkers;
    float turn_ = 0.0f;
    explicit Day(const std::string& extra) {
        std::vector<SceneError> errors;
        if (!engine.loadSceneText("Far", kDay + dayObjects() + extra, &errors)) {
            for (const SceneError& e : errors) std::cerr << e.text() << '\n';
            std::abort();
        }
        GameObject* day = engine.find("level16");
        GameObject* control = engine.find("walkPlayerControl");
        if (!day || !control) std::abort();
        day->setActive(true);
        control->setActive(true);
        for (int w = 0; w < kFarWalkers; ++w)
            if (GameObject* o = engine.find("farWalker" + std::to_string(w)))
                walkers.push_back(o->get<FlyingAiGeneric>());
        for (int i = 0; i < 240; ++i) frame();
    }
    // The stick turns slowly: the player walks round and round, along walls at times.
    void frame() {
        turn_ += 0.02f;
        engine.input().setExternalStick({std::cos(turn_), std::sin(turn_)});
        engine.frame(kDt);
    }
    // Walkers near their path's end start again (outside the timing).
    void restartWalkers() {
        for (FlyingAiGeneric* w : walkers)
            if (w->pointer > kWaypoints * 3 / 4 || !w->enabled()) {
                w->setEnabled(false);
                w->setEnabled(true);
            }
    }
};

void frames(benchmark::State& state, const std::string& extra) {
    Day day(extra);
    long long n = 0;
    for (auto _ : state) {
        day.frame();
        if ((++n & 1023) == 0) {
            state.PauseTiming();
            day.restartWalkers();
            state.ResumeTiming();
        }
    }
}

void BM_PlainDay(benchmark::State& state) { frames(state, ""); }
void BM_FarColliders(benchmark::State& state) { frames(state, farColliders()); }
void BM_FarWalkers(benchmark::State& state) { frames(state, farWalkers(true)); }
void BM_FarWalkersWithoutBodies(benchmark::State& state) { frames(state, farWalkers(false)); }
BENCHMARK(BM_PlainDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarColliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarWalkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarWalkersWithoutBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

// `--frames=N --scene=plain|colliders|walkers|walkers-without-bodies` only runs N frames of
// one scene after its start, for an instruction counter:
//   valgrind --tool=callgrind --toggle-collect='*Engine::frame*' td_bench_far_away --frames=1000 --scene=colliders
// (the difference between two frame counts is what frames cost, without the start).
int countFrames(long frames, const std::string& scene) {
    const std::string extra = scene == "colliders"                ? farColliders()
                              : scene == "walkers"                ? farWalkers(true)
                              : scene == "walkers-without-bodies" ? farWalkers(false)
                                                                  : "";
    Day day(extra);
    for (long i = 0; i < frames; ++i) {
        day.frame();
        if ((i & 1023) == 1023) day.restartWalkers();
    }
    return 0;
}

int main(int argc, char** argv) {
    long frames = -1;
    std::string scene = "plain";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--frames=", 0) == 0) frames = std::atol(arg.c_str() + 9);
        if (arg.rfind("--scene=", 0) == 0) scene = arg.substr(8);
    }
    if (frames >= 0) return countFrames(frames, scene);
    benchmark::Initialize(&argc, argv);
    td::bench::RatioReporter reporter("BM_PlainDay", "us a frame", "the plain day");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
