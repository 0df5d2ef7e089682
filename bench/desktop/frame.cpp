// Frame time of the desktop renderer at 1280x720:
// - every day's busiest view, from the real gameplay scene with the HUD and the top banner:
//   the day played headless (the autoplay player on days 2 to 20; day 1's tour plays by itself)
//   up to the moment the camera sees the most shapes, then held, each frame drawing it again
//   (the figures still moving their limbs with the frame's time; the game's own frame cost is
//   in the engine's benchmarks). Beside each, in the same loop and turn by turn: a frame that
//   only clears the screen, and the same triangles baked into one buffer and drawn in one
//   draw call through the same shader (the yardstick of what submitting them costs);
// - day 1's opening conversation, both guides close up (most of the office is behind the
//   camera or off to the side), with the same two beside it;
// - a small test office (a dozen desks with monitors and chairs, a dozen people sitting,
//   walking and standing, a see-through pane, a dialogue box in Japanese and Turkish), and a
//   clear-only frame on its own.
// All include the swap to the window. Run under Xvfb with Mesa's software renderer:
//     scripts/bench-desktop.sh
//
// `td_bench_desktop_frame --scan` plays every day instead, looks through the camera every half
// second, and prints each day's busiest moment as a row of kBusiestViews below.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AdServiceFeed.h"
#include "app/desktop/Batch2D.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/Gl.h"
#include "app/desktop/RenderScale.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/WorldRenderer.h"
#include "app/desktop/WorldTarget.h"
#include "app/runner/Runner.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SceneBuilder.h"

namespace td {
namespace {

// A moment of a day, held for the benchmark.
struct HeldView {
    const char* name;
    int day;
    double seconds;      // of game time from the day's start
    const char* camera;  // the camera drawing then: a check that the moment is still the one meant
    bool bot;            // played by the autoplay player (seed 7), else without input
};

// Each day's moment of most shapes in view, as `--scan` found them.
constexpr HeldView kBusiestViews[] = {
    {"day1", 1, 35, "bossCam", false},            // 512 shapes, 24656 triangles in view; played to 300 s
    {"day2", 2, 17.5, "bossbackView2", true},     // 451 shapes, 21192 triangles in view; the day ended at 38.65 s
    {"day3", 3, 43.5, "walkingView", true},       // 245 shapes, 10084 triangles in view; the day ended at 58.7 s
    {"day4", 4, 22.0, "walkingView", true},       // 522 shapes, 24960 triangles in view; the day ended at 66.8 s
    {"day5", 5, 43.0, "walkingView", true},       // 350 shapes, 15796 triangles in view; the day ended at 79.3 s
    {"day6", 6, 22.0, "walkingView", true},       // 522 shapes, 24940 triangles in view; the day ended at 69.2 s
    {"day7", 7, 20.5, "walkingView", true},       // 412 shapes, 19040 triangles in view; the day ended at 60.7 s
    {"day8", 8, 68.0, "bossViewlvl8", true},      // 542 shapes, 25784 triangles in view; the day ended at 142.1 s
    {"day9", 9, 0.5, "camAnimlvl9", true},        // 405 shapes, 19796 triangles in view; the day ended at 31.7 s
    {"day10", 10, 4.5, "camActual10", true},      // 317 shapes, 15032 triangles in view; the day ended at 42.3 s
    {"day11", 11, 12.0, "hrCam11", true},         // 460 shapes, 22252 triangles in view; the day ended at 42.1 s
    {"day12", 12, 0.5, "cutCam12", true},         // 190 shapes, 9480 triangles in view; the day ended at 41.8 s
    {"day13", 13, 27.5, "hrSitView13", true},     // 410 shapes, 19520 triangles in view; the day ended at 34.5 s
    {"day14", 14, 13.5, "bossbackView14", true},  // 451 shapes, 21260 triangles in view; the day ended at 33.9 s
    {"day15", 15, 25.0, "lvl15Gamecam", true},    // 240 shapes, 11720 triangles in view; the day ended at 32.9 s
    {"day16", 16, 5.5, "walkingView", true},      // 300 shapes, 14964 triangles in view; the day ended at 45.0 s
    {"day17", 17, 24.0, "walkingView", true},     // 201 shapes, 8212 triangles in view; the day ended at 36.7 s
    {"day18", 18, 22.0, "walkingView", true},     // 520 shapes, 24840 triangles in view; the day ended at 66.8 s
    {"day19", 19, 19.5, "lvl19Gamecam", true},    // 306 shapes, 16556 triangles in view; the day ended at 27.1 s
    {"day20", 20, 24.0, "conferenceView", true},  // 267 shapes, 16104 triangles in view; the day ended at 43.8 s
};

constexpr HeldView kConversation{"day1-conversation", 1, 7.0, "Level1origCam", false};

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
        s << "object Desk" << i << " { pos " << x << " 0.75 " << z
          << "; scale 1.8 0.08 0.9; comp MeshRenderer { shape box; materials [ desk ] } }\n"
          << "object Leg" << i << " { pos " << x << " 0.37 " << z
          << "; scale 0.12 0.37 0.12; comp MeshRenderer { shape cylinder; materials [ desk ] } }\n"
          << "object Monitor" << i << " { pos " << x << " 1.05 " << z + 0.25f
          << "; scale 0.7 0.45 0.05; comp MeshRenderer { shape box; materials [ screen ] } }\n"
          << "object Chair" << i << " { pos " << x << " 0.45 " << z - 0.8f
          << "; scale 0.5 0.08 0.5; comp MeshRenderer { shape box; materials [ chair ] } }\n"
          << "object Crate" << i << " { pos " << x + 1.2f << " 0.25 " << z - 0.6f
          << "; scale 0.5 0.5 0.5; comp MeshRenderer { shape box; materials [ quarters ] } }\n"
          << "object Person" << i << " { pos " << x << " 0 " << z - 0.8f << "; comp Animator { state " << states[i % 4]
          << " } }\n";
    }
    s << "object Canvas { comp Canvas { }\n"
         "  object dialog { comp Rect { anchorMin 0.5 0; anchorMax 0.5 0; offsetMin -480 24; offsetMax 480 196 } comp "
         "Image { }\n"
         "    object line { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 24 16; offsetMax -24 -16 }\n"
         "      comp Text { text \"ようこそ！あなたが新しい人事部長ですね。Günaydın! İşe alım süreci bugün "
         "başlıyor.\"; alignment upperleft } } }\n"
         "  object pauseBtn { comp Rect { anchorMin 1 1; anchorMax 1 1; offsetMin -100 -100; offsetMax -20 -20 }\n"
         "    comp Image { sprite \"pause\"; color 0.98 0.72 0.25 1 } comp Button { } }\n"
         "  object joystick { comp Rect { anchorMin 0 0; anchorMax 0 0; offsetMin 40 230; offsetMax 200 390 } comp "
         "Image { } }\n"
         "}\n";
    return s.str();
}

struct Screen {
    DesktopWindow window;
    TextureCache textures{TD_DESKTOP_TEST_DATA};
    TextureCache gameTextures{TD_SOURCE_DATA_DIR};
    FontAtlas fonts;
    Batch2D batch;
    TextRenderer text{fonts};
    WorldRenderer world{textures};
    UiRenderer ui{batch, text, textures};
    Engine engine{EngineConfig{TD_DESKTOP_TEST_DATA}};
    bool ready = false;
    std::string error;

    Screen() {
        if (!window.open("Twenty Days benchmark", WindowSettings{}, DesktopWindow::Sizing::AsShipped, false, error))
            return;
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

// A day as the game runs it (the runner with its services, the simulated ad network filling
// the banner), played headless up to a moment and then drawn with the game's own textures.
struct DayRun {
    Screen& screen;
    int day;
    bool bot;
    std::filesystem::path save;
    std::unique_ptr<Runner> runner;
    WorldRenderer world;
    WorldTarget target;
    UiRenderer ui;
    AdOverlay ads;
    std::unique_ptr<AdServiceFeed> feed;
    std::string error;

    DayRun(Screen& s, int dayNumber, bool autoplay)
        : screen(s),
          day(dayNumber),
          bot(autoplay),
          save(std::filesystem::temp_directory_path() /
               ("td-bench-day" + std::to_string(day) + "-" + std::to_string(::getpid()))),
          world{s.gameTextures},
          ui{s.batch, s.text, s.gameTextures} {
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
        o.day = day;
        o.bot = bot;
        o.seed = 7;
        runner = std::make_unique<Runner>(o);
        if (runner->setUp() != 0) {
            error = "the day-" + std::to_string(day) + " run did not start";
            runner.reset();
            return;
        }
        if (!world.init(s.window.dialect(), error) || !target.init(s.window.dialect(), error)) return;
        world.setFonts(&s.fonts);
        runner->engine().services().provide<AdOverlay>(&ads);
        feed = std::make_unique<AdServiceFeed>(*runner);
        runner->engine().input().screenSize = s.window.drawableSize();
    }
    ~DayRun() {
        if (runner) {
            runner->engine().services().provide<AdOverlay>(nullptr);
            feed.reset();
            runner->finish();
        }
        std::error_code ec;
        std::filesystem::remove_all(save, ec);
    }
    double time() const { return runner ? runner->engine().clock().gameTime : 0.0; }
    bool over() const { return !runner || runner->finished(); }
    void step() {
        feed->update(ads);
        runner->frame(1.0 / 60.0);
    }
    std::string cameraName() const {
        const Camera* cam = runner ? runner->engine().physics().mainCamera() : nullptr;
        return cam ? cam->object().name() : "";
    }
    // Plays on to the view's moment; "" when its camera is then the one drawing.
    std::string reach(const HeldView& v) {
        if (!error.empty() || !runner) return error.empty() ? "no day run" : error;
        if (time() > v.seconds + 1e-9)
            return std::string(v.name) + ": the day is already past " + std::to_string(v.seconds) + " s";
        while (time() < v.seconds - 1e-9 && !over()) step();
        if (over() || cameraName() != v.camera)
            return std::string(v.name) + ": " + std::to_string(v.seconds) + " s into day " + std::to_string(day) + " " +
                   v.camera + " is not the camera drawing (" + (over() ? "the run ended" : cameraName()) +
                   "); `--scan` finds the moments again";
        return "";
    }
    // One frame as the window draws it: world (as the game draws it, at `scale` of the
    // window as Renderers::drawFrame does, or the one-draw yardstick), UI, ads, swap.
    void drawFrame(bool merged, float scale = 1.0f) {
        Engine& engine = runner->engine();
        const Vec2 size = screen.window.drawableSize();
        if (merged) {
            world.drawMerged(engine, size);
        } else if (scale < 1.0f && target.begin(WorldTarget::scaledSize(size, scale))) {
            world.draw(engine, size, 1.0f / 60.0f);
            target.present(size);
        } else {
            world.draw(engine, size, 1.0f / 60.0f);
        }
        gl::glEnable(GL_BLEND);
        gl::glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        screen.batch.begin(size);
        ui.draw(engine, size, nullptr);
        drawAdOverlay(ads, size, engine.clock().realTime, screen.batch, screen.text);
        screen.window.swap();
        gl::glFinish();
    }
};

// The run of the day being measured; a view of another day starts that day afresh.
DayRun& dayRun(Screen& s, const HeldView& v) {
    static std::unique_ptr<DayRun> run;
    if (!run || run->day != v.day || run->bot != v.bot || run->time() > v.seconds + 1e-9) {
        run.reset();
        run = std::make_unique<DayRun>(s, v.day, v.bot);
    }
    return *run;
}

void clearFrame(Screen& s) {
    s.world.clearOnly({0.55f, 0.72f, 0.86f, 1.0f});
    s.window.swap();
    gl::glFinish();
}

double millisecondsOf(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Processor time of the whole process so far, every thread (the renderer's own included).
double processorMilliseconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

// The world scale the window settles on for a held view: frames drawn and timed as the
// window times them (this program's frames hold the view; the game's own update is not in
// them), fed to the window's RenderScale until it has kept one scale for two seconds' worth
// of frames, or for at most ten seconds.
float settledScale(DayRun& d) {
    RenderScale scale(1.0 / 60.0);
    int unchanged = 0;
    const int enough = RenderScale::kFramesJudged * (RenderScale::kWindowsToGrow + 4);
    for (double spent = 0.0; spent < 10.0 && unchanged < enough;) {
        const float before = scale.scale();
        const double seconds = millisecondsOf([&] { d.drawFrame(false, before); }) / 1e3;
        spent += seconds;
        unchanged = scale.record(seconds) == before ? unchanged + 1 : 0;
    }
    return scale.scale();
}

// A held view, turn by turn with a clear-only frame, its one-draw yardstick and the view
// with the world at the scale the window settles on; the counters are each frame's mean time
// over the repetition and their ratios, and the processor time a view's frame takes in this
// process, all its threads together: on a loaded machine, what the frame would ask of
// processors of its own (the X server's copy to the screen aside).
void holdView(benchmark::State& state, const HeldView& v) {
    Screen& s = screen();
    DayRun& d = dayRun(s, v);
    if (const std::string why = d.reach(v); !why.empty()) return state.SkipWithError(why.c_str());
    d.drawFrame(false);
    d.world.mergeLastFrame();
    const int drawCalls = d.world.drawCalls(), shapes = d.world.shapesDrawn();
    const long triangles = d.world.trianglesDrawn();
    const float scale = settledScale(d);
    double clear = 0.0, view = 0.0, merged = 0.0, viewProcessor = 0.0, scaled = 0.0;
    for (auto _ : state) {
        clear += millisecondsOf([&] { clearFrame(s); });
        const double before = processorMilliseconds();
        view += millisecondsOf([&] { d.drawFrame(false); });
        viewProcessor += processorMilliseconds() - before;
        merged += millisecondsOf([&] { d.drawFrame(true); });
        scaled += millisecondsOf([&] { d.drawFrame(false, scale); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["clear_ms"] = clear / n;
    state.counters["view_ms"] = view / n;
    state.counters["one_draw_ms"] = merged / n;
    state.counters["view_cpu_ms"] = viewProcessor / n;
    state.counters["view_per_clear"] = view / clear;
    state.counters["view_per_one_draw"] = view / merged;
    state.counters["settled_scale"] = scale;
    state.counters["scaled_view_ms"] = scaled / n;
    state.counters["scaled_per_clear"] = scaled / clear;
    state.counters["draw_calls"] = drawCalls;
    state.counters["shapes"] = shapes;
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_ClearOnlyFrame(benchmark::State& state) {
    Screen& s = screen();
    if (!s.ready) return state.SkipWithError(("no window: " + s.error).c_str());
    for (auto _ : state) clearFrame(s);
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

// Plays every day and prints, for each, the moment the camera sees the most shapes.
int scan() {
    Screen& s = screen();
    if (!s.ready) {
        std::cerr << "no window: " << s.error << "\n";
        return 1;
    }
    constexpr double kLongestDay = 300.0, kEvery = 0.5;
    for (int day = 1; day <= 20; ++day) {
        const bool bot = day != 1;  // the autoplay player would skip day 1's tour
        DayRun d(s, day, bot);
        if (!d.error.empty()) {
            std::cerr << d.error << "\n";
            return 1;
        }
        double best = -1.0, next = kEvery;
        int bestShapes = -1;
        long bestTriangles = 0;
        std::string bestCamera;
        // Until the day's root goes (the autoplay player would go on to the next day).
        const std::string root = "level" + std::to_string(day);
        bool begun = false;
        while (!d.over() && d.time() < kLongestDay) {
            d.step();
            const GameObject* dayRoot = d.runner->engine().find(root);
            const bool live = dayRoot && dayRoot->live();
            if (begun && !live) break;
            begun = begun || live;
            if (d.time() + 1e-9 < next || d.cameraName().empty()) continue;
            next += kEvery;
            d.world.draw(d.runner->engine(), s.window.drawableSize(), 1.0f / 60.0f);
            if (d.world.shapesDrawn() > bestShapes) {
                best = d.time();
                bestShapes = d.world.shapesDrawn();
                bestTriangles = d.world.trianglesDrawn();
                bestCamera = d.cameraName();
            }
        }
        std::cout << "{\"day" << day << "\", " << day << ", " << best << ", \"" << bestCamera << "\", "
                  << (bot ? "true" : "false") << "},  // " << bestShapes << " shapes, " << bestTriangles
                  << " triangles in view; " << (d.time() >= kLongestDay ? "played to " : "the day ended at ")
                  << d.time() << " s\n"
                  << std::flush;
    }
    return 0;
}

}  // namespace
}  // namespace td

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--scan") == 0) return td::scan();
    using td::HeldView;
    // In this order: a day's run is played once up to its moment and held for its benchmark.
    std::vector<benchmark::internal::Benchmark*> all{
        benchmark::RegisterBenchmark("BM_ClearOnlyFrame", td::BM_ClearOnlyFrame),
        benchmark::RegisterBenchmark("BM_BusyOfficeFrame", td::BM_BusyOfficeFrame),
        benchmark::RegisterBenchmark("BM_HeldView/day1-conversation",
                                     [](benchmark::State& st) { td::holdView(st, td::kConversation); })};
    for (const HeldView& v : td::kBusiestViews)
        all.push_back(benchmark::RegisterBenchmark((std::string("BM_BusiestView/") + v.name).c_str(),
                                                   [&v](benchmark::State& st) { td::holdView(st, v); }));
    for (benchmark::internal::Benchmark* b : all)
        b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
