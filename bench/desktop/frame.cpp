// Frame time of the desktop renderer at 1280x720 against a frame that only clears the screen:
// - the game's own day-1 views, from the real gameplay scene with the HUD, the skip button
//   and the top banner: the busiest, 39 s in, the tour camera over the whole office (every
//   desk, wall and plant in view) while both guides walk to the first department; and the
//   opening conversation 7 s in, both guides close up above the dialogue box. Each moment
//   is held (the tour camera shows only a few seconds before cutting to a department): each
//   frame draws it again, the figures still moving their limbs with the frame's time; the
//   game's own frame cost is in the engine's benchmarks;
// - a small test office (a dozen desks with monitors and chairs, a dozen people sitting,
//   walking and standing, a see-through pane, a dialogue box in Japanese and Turkish).
// All include the swap to the window. Run under Xvfb with Mesa's software renderer:
//     scripts/bench-desktop.sh
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AdServiceFeed.h"
#include "app/desktop/Batch2D.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/Gl.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/WorldRenderer.h"
#include "app/runner/Runner.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/SceneBuilder.h"

namespace td {
namespace {

std::string busyOffice() {
    std::ostringstream s;
    s << "material floor { color 0.86 0.8 0.7 1 }\nmaterial wall { color 0.93 0.94 0.96 1 }\n"
         "material desk { color 0.58 0.4 0.27 1 }\nmaterial screen { color 0.15 0.17 0.2 1 }\n"
         "material chair { color 0.3 0.32 0.38 1 }\nmaterial glass { color 0.55 0.75 0.95 0.45 }\n"
         "material quarters { texture \"quarters.png\"; tiling 2 2 }\n"
         "object Cam { pos 0 5 -9; rot 24 0 0; comp Camera { depth 1 } }\n"
         "object Floor { scale 2 1 2; comp MeshRenderer { shape plane; materials [ floor ] } }\n"
         "object Back { pos 0 1.5 9; scale 20 3 0.2; comp MeshRenderer { shape box; materials [ wall ] } }\n"
         "object Left { pos -9 1.5 0; scale 0.2 3 18; comp MeshRenderer { shape box; materials [ wall ] } }\n"
         "object Pane { pos 0 1 0; scale 3 2 0.05; comp MeshRenderer { shape box; materials [ glass ] } }\n";
    const char* states[] = {"Sit", "Sit", "Walk", "Idle"};
    for (int i = 0; i < 12; ++i) {
        const float x = -6.0f + static_cast<float>(i % 4) * 4.0f, z = 1.0f + static_cast<float>(i / 4) * 2.6f;
        s << "object Desk" << i << " { pos " << x << " 0.75 " << z << "; scale 1.8 0.08 0.9; comp MeshRenderer { shape box; materials [ desk ] } }\n"
          << "object Leg" << i << " { pos " << x << " 0.37 " << z << "; scale 0.12 0.37 0.12; comp MeshRenderer { shape cylinder; materials [ desk ] } }\n"
          << "object Monitor" << i << " { pos " << x << " 1.05 " << z + 0.25f << "; scale 0.7 0.45 0.05; comp MeshRenderer { shape box; materials [ screen ] } }\n"
          << "object Chair" << i << " { pos " << x << " 0.45 " << z - 0.8f << "; scale 0.5 0.08 0.5; comp MeshRenderer { shape box; materials [ chair ] } }\n"
          << "object Crate" << i << " { pos " << x + 1.2f << " 0.25 " << z - 0.6f << "; scale 0.5 0.5 0.5; comp MeshRenderer { shape box; materials [ quarters ] } }\n"
          << "object Person" << i << " { pos " << x << " 0 " << z - 0.8f << "; comp Animator { state " << states[i % 4] << " } }\n";
    }
    s << "object Canvas { comp Canvas { }\n"
         "  object dialog { comp Rect { anchorMin 0.5 0; anchorMax 0.5 0; offsetMin -480 24; offsetMax 480 196 } comp Image { }\n"
         "    object line { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 24 16; offsetMax -24 -16 }\n"
         "      comp Text { text \"ようこそ！あなたが新しい人事部長ですね。Günaydın! İşe alım süreci bugün başlıyor.\"; alignment upperleft } } }\n"
         "  object pauseBtn { comp Rect { anchorMin 1 1; anchorMax 1 1; offsetMin -100 -100; offsetMax -20 -20 }\n"
         "    comp Image { sprite \"pause\"; color 0.98 0.72 0.25 1 } comp Button { } }\n"
         "  object joystick { comp Rect { anchorMin 0 0; anchorMax 0 0; offsetMin 40 230; offsetMax 200 390 } comp Image { } }\n"
         "}\n";
    return s.str();
}

struct Screen {
    DesktopWindow window;
    TextureCache textures{TD_DESKTOP_TEST_DATA};
    FontAtlas fonts;
    Batch2D batch;
    TextRenderer text{fonts};
    WorldRenderer world{textures};
    UiRenderer ui{batch, text, textures};
    Engine engine{EngineConfig{TD_DESKTOP_TEST_DATA}};
    bool ready = false;
    std::string error;

    Screen() {
        if (!window.open("Twenty Days benchmark", WindowSettings{}, false, error)) return;
        if (!batch.init(window.dialect(), error) || !world.init(window.dialect(), error)) return;
        fonts.init(error);
        std::vector<SceneError> errors;
        if (!engine.loadSceneText("Bench", busyOffice(), &errors)) {
            error = errors.empty() ? "scene" : errors.front().text();
            return;
        }
        engine.input().screenSize = window.drawableSize();
        ready = true;
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

// Day 1 as the game runs it (the runner with its services, the simulated ad network filling
// the banner), played headless up to a moment and then drawn with the game's own textures.
// One run for the whole program: moments are reached in the order the benchmarks run.
struct Day1Run {
    std::filesystem::path save = std::filesystem::temp_directory_path() / ("td-bench-day1-" + std::to_string(::getpid()));
    std::unique_ptr<Runner> runner;
    TextureCache textures{TD_SOURCE_DATA_DIR};
    WorldRenderer world{textures};
    UiRenderer ui;
    AdOverlay ads;
    std::unique_ptr<AdServiceFeed> feed;
    std::string error;

    explicit Day1Run(Screen& s) : ui{s.batch, s.text, textures} {
        if (!s.ready) {
            error = "no window: " + s.error;
            return;
        }
        Options o;
        o.mode = Options::Mode::Headless;
        o.dataDir = TD_SOURCE_DATA_DIR;
        o.saveDir = save.string();
        o.fresh = true;
        o.start = "GamePlay";
        o.day = 1;
        runner = std::make_unique<Runner>(o);
        if (runner->setUp() != 0) {
            error = "the day-1 run did not start";
            runner.reset();
            return;
        }
        if (!world.init(s.window.dialect(), error)) return;
        world.setFonts(&s.fonts);
        runner->engine().services().provide<AdOverlay>(&ads);
        feed = std::make_unique<AdServiceFeed>(*runner);
        runner->engine().input().screenSize = s.window.drawableSize();
    }
    ~Day1Run() {
        if (runner) {
            runner->engine().services().provide<AdOverlay>(nullptr);
            feed.reset();
            runner->finish();
        }
        std::error_code ec;
        std::filesystem::remove_all(save, ec);
    }
    // Plays on to `seconds` of game time; "" when `camera` is then the one drawing.
    std::string reach(double seconds, const std::string& camera) {
        if (!error.empty() || !runner) return error.empty() ? "no day-1 run" : error;
        Engine& e = runner->engine();
        if (e.clock().gameTime > seconds + 1e-9) return "day 1 is already past " + std::to_string(seconds) + " s";
        while (e.clock().gameTime < seconds - 1e-9 && !runner->finished()) {
            feed->update(ads);
            runner->frame(1.0 / 60.0);
        }
        const Camera* cam = e.physics().mainCamera();
        if (runner->finished() || !cam || cam->object().name() != camera)
            return std::to_string(seconds) + " s into day 1 " + camera + " is not the camera drawing";
        return "";
    }
};

Day1Run& day1(Screen& s) {
    static Day1Run d(s);
    return d;
}

// A held moment of day 1, drawn again each frame as the window does: world, UI, ads, swap.
void drawDay1Moment(benchmark::State& state, double seconds, const std::string& camera) {
    Screen& s = screen();
    Day1Run& d = day1(s);
    if (const std::string why = d.reach(seconds, camera); !why.empty()) return state.SkipWithError(why.c_str());
    Engine& engine = d.runner->engine();
    const Vec2 size = s.window.drawableSize();
    for (auto _ : state) {
        d.world.draw(engine, size, 1.0f / 60.0f);
        gl::glEnable(GL_BLEND);
        gl::glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        s.batch.begin(size);
        d.ui.draw(engine, size, nullptr);
        drawAdOverlay(d.ads, size, engine.clock().realTime, s.batch, s.text);
        s.window.swap();
        gl::glFinish();
    }
    state.counters["draw_calls"] = d.world.drawCalls();
}

// 7 s in: the designer's first line, both guides close up.
void BM_Day1ConversationFrame(benchmark::State& state) { drawDay1Moment(state, 7.0, "Level1origCam"); }
// 39 s in: the ad break's panel is gone (38.0 s), the first stop's camera not yet come
// (40.8 s); both guides on their way across the whole office.
void BM_Day1TourFrame(benchmark::State& state) { drawDay1Moment(state, 39.0, "bossCam"); }

void BM_ClearOnlyFrame(benchmark::State& state) {
    Screen& s = screen();
    if (!s.ready) return state.SkipWithError(("no window: " + s.error).c_str());
    for (auto _ : state) {
        s.world.clearOnly({0.55f, 0.72f, 0.86f, 1.0f});
        s.window.swap();
        gl::glFinish();
    }
}

void BM_BusyOfficeFrame(benchmark::State& state) {
    Screen& s = screen();
    if (!s.ready) return state.SkipWithError(("no window: " + s.error).c_str());
    const Vec2 size = s.window.drawableSize();
    for (auto _ : state) {
        s.engine.frame(1.0 / 60.0);
        s.world.draw(s.engine, size, 1.0f / 60.0f);
        gl::glEnable(GL_BLEND);
        gl::glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        s.batch.begin(size);
        s.ui.draw(s.engine, size, nullptr);
        s.window.swap();
        gl::glFinish();
    }
    state.counters["draw_calls"] = s.world.drawCalls();
}

BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyOfficeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Day1ConversationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Day1TourFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
