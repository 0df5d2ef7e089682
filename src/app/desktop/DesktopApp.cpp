// The desktop front-end: a window that runs the game in real time, draws the world, the UI
// and the ads after every frame, plays the sound and turns mouse and keys into input.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AdServiceFeed.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/FrameRest.h"
#include "app/desktop/RenderScale.h"
#include "app/desktop/Renderers.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SdlAudioDevice.h"
#include "app/desktop/SessionRecorder.h"
#include "app/runner/Runner.h"
#include "platform/Ui.h"

namespace td {

namespace {

constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than jumps
// A resting window's longest sleep: short enough that the frame after it, with the time it
// takes to wake, stays under the longest frame and the game's clocks lose nothing.
constexpr double kLongestRest = 0.08;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The refresh rate of the display the window is on (0 when it does not say).
double refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0.0;
}

// The picture's inputs from outside the world, compared between frames (FrameRest.h).
FrameLook frameLook(Vec2 size, float textScale, const void* pressed, const void* focused, const AdOverlay& ads) {
    FrameLook look;
    look.size = size;
    look.textScale = textScale;
    look.pressed = pressed;
    look.focused = focused;
    look.banner = ads.bannerVisible;
    look.bannerAtTop = ads.bannerPosition == AdOverlay::BannerPosition::Top;
    look.mrec = ads.mrecVisible;
    look.mrecPlace = static_cast<int>(ads.mrecPosition);
    return look;
}

int noDisplay(const std::string& why) {
    std::cerr << "twentydays: there is no display to open the game's window on (" << why
              << ").\nRun it with --headless to play without a window, or under xvfb-run.\n";
    return 2;
}

// The window first: its GL context outlives everything drawn in it.
struct Screen {
    DesktopWindow window;
    Renderers draw;
    explicit Screen(const std::string& dataDir) : draw(dataDir) {}
};

}  // namespace

int runDesktop(Runner& runner) {
    if (const std::string why = missingDisplayReason(); !why.empty()) return noDisplay(why);
    const Options& options = runner.options();
    Engine& engine = runner.engine();
    const bool capture = !options.screenshot.empty();
    const double captureAt = options.screenshotAt.value_or(0.0);

    Screen screen(engine.dataDir());
    std::string error;
    // A screenshot shows the game as shipped, whatever this machine's window remembers; a
    // fresh run starts like a new installation.
    WindowSettings settings;
    DesktopWindow::Sizing sizing = capture ? DesktopWindow::Sizing::AsShipped : DesktopWindow::Sizing::FirstStart;
    if (!capture && !moveWindowSettings(options.saveDir, options.configDir, error)) {
        std::cerr << "twentydays: " << error << '\n';
        error.clear();
    }
    // Read from where the file is: still the save folder when the move above failed.
    const std::string& windowDir = windowSettingsSaved(options.saveDir) && !windowSettingsSaved(options.configDir)
                                       ? options.saveDir
                                       : options.configDir;
    if (!capture && !options.fresh && windowSettingsSaved(windowDir)) {
        std::string warning;
        settings = loadWindowSettings(windowDir, warning);
        if (!warning.empty()) std::cerr << "twentydays: " << warning << '\n';
        sizing = DesktopWindow::Sizing::Remembered;
    }
    // A screenshot run keeps the simulated clock, frame by frame, so that the picture at
    // --at shows the same moment every time; vsync would only slow it down.
    if (!screen.window.open("Twenty Days", settings, sizing, !capture, error)) {
        if (screen.window.noDisplay()) return noDisplay(error);
        std::cerr << "twentydays: " << error << '\n';
        return 1;
    }
    if (!screen.draw.batch.init(screen.window.dialect(), error) ||
        !screen.draw.world.init(screen.window.dialect(), error) ||
        !screen.draw.worldTarget.init(screen.window.dialect(), error)) {
        std::cerr << "twentydays: the renderer's shaders do not build: " << error << '\n';
        return 1;
    }
    if (!screen.draw.fonts.init(error)) std::cerr << "twentydays: " << error << '\n';

    SdlAudioDevice audio(engine.dataDir());
    if (audio.open(error))
        runner.setAudioDevice(&audio);
    else
        std::cerr << "twentydays: no sound (" << error << "); the game goes on silent\n";
    engine.linkOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    AdOverlay ads;
    engine.services().provide<AdOverlay>(&ads);
    AdServiceFeed adFeed(runner);

    DesktopInput input;
    input.setTextScale(settings.textScale);
    SessionRecorder recorder;
    if (!options.record.empty() && !recorder.open(options, runner.adCloser, error)) {
        std::cerr << "twentydays: " << error << '\n';
        return 2;
    }
    // A screenshot run goes as fast as it can on its simulated clock; a run people watch
    // goes at the display's rate.
    FramePacer pacer(refreshRate(screen.window.handle()));
    // The world's size follows the frames' real times, within half to all of the window, to
    // keep up with the display; --render-scale pins it. A screenshot run, on the simulated
    // clock, draws it whole unless pinned: every picture stays pixel for pixel the same.
    const bool followFrames = !capture && !options.renderScale;
    const float pinned = options.renderScale.value_or(1.0f);
    // Where the swap waits for the display, a frame that fits takes the whole period however
    // much room it had, and the scale could never grow back: there a frame is judged by its
    // own work, up to the end of its drawing, before the swap waits.
    const bool vsynced = screen.window.vsynced();
    RenderScale worldScale(pacer.period(), followFrames ? 0.5f : pinned, pinned);
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    // The window's own time: it goes on while an ad covers the game and its clocks stand
    // still, so that --at can show a moment of the ad.
    double shownFor = 0.0;
    bool captured = false, quit = false;
    int status = 0;
    // A run that shows what a script or the autoplay player does, or takes a picture, draws
    // every frame; one the player watches keeps its picture while nothing changes in it.
    const bool alwaysDraw = capture || options.bot || !options.script.empty();
    bool drawnOnce = false;
    std::uint64_t activity = engine.activity();
    FrameLook drawnLook;
    while (!quit) {
        const double frameStart = steadySeconds();
        SDL_Event e;
        input.setPixelScale(screen.window.drawableSize() / screen.window.windowSize());
        engine.input().screenSize = screen.window.drawableSize();
        if (recorder.recording()) recorder.beforeEvents(engine);
        bool events = false;
        while (SDL_PollEvent(&e)) {
            events = true;
            screen.window.track(e);
            if (!input.handle(e, engine, ads, screen.window)) quit = true;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::clamp(static_cast<double>(now - last) / ticks, 0.0, kLongestFrame);
        last = now;
        if (capture) dt = 1.0 / options.fps;
        input.poll(engine);
        screen.draw.ui.setTextScale(input.textScale());
        adFeed.update(ads);
        if (recorder.recording()) {
            recorder.beforeFrame(engine, input.walkingStick(), dt);
            // The player's close of an ad, taken in the next frame's events, goes in the recording.
            if (ads.closeFullscreen)
                ads.closeFullscreen = [&recorder, &engine, close = std::move(ads.closeFullscreen)] {
                    recorder.adClosed(engine);
                    close();
                };
        }
        runner.frame(dt);
        shownFor += dt;
        const bool done = runner.finished() || quit;
        const Button* pressed = input.pressed(engine);
        const Button* focused = input.focused(engine);
        const FrameLook look = frameLook(screen.window.drawableSize(), input.textScale(), pressed, focused, ads);
        const std::uint64_t activityBefore = std::exchange(activity, engine.activity());
        FrameSignals signals;
        signals.firstFrame = !drawnOnce;
        signals.alwaysDraw = alwaysDraw;
        signals.events = events;
        signals.worldRan = engine.activity() != activityBefore;
        signals.lastMoving = screen.draw.moving;
        signals.lookChanged = !(look == drawnLook);
        if (!needsRedraw(signals) && !done) {
            // Nothing on screen changes: the picture shown stays, and the window sleeps until
            // input, the next step due, or the longest frame the game takes whole.
            const double wait = restingWait(engine.realSecondsToNextStep(), kLongestRest);
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0));
            continue;
        }
        drawnOnce = true;
        drawnLook = look;
        screen.draw.drawFrame(engine, ads, pressed, focused, look.size, static_cast<float>(dt), worldScale.scale());
        if (capture && !captured && (shownFor >= captureAt - 1e-9 || done)) {
            if (shownFor < captureAt - 1e-9)
                std::cerr << "twentydays: the run ended at " << shownFor << " s, before --at " << captureAt
                          << " s; the screenshot shows its last frame\n";
            if (!saveScreenshot(options.screenshot, screen.window.drawableSize(), error)) {
                std::cerr << "twentydays: cannot write the screenshot " << error << '\n';
                status = 1;
            }
            captured = true;
            quit = true;
        }
        if (followFrames && vsynced) screen.window.finishDrawing();
        const double worked = steadySeconds() - frameStart;
        screen.window.swap();
        if (followFrames) {
            const float before = worldScale.scale();
            if (worldScale.record(vsynced ? worked : steadySeconds() - frameStart) != before) {
                char scale[16];
                std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(worldScale.scale()));
                engine.log(std::string("window: the world is drawn at ") + scale + " of the window's size");
            }
        }
        if (done) quit = true;
        if (!capture && !quit)
            if (const double wait = pacer.waitAfter(steadySeconds()); wait > 0.0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    if (recorder.recording() && !recorder.close(error)) {
        std::cerr << "twentydays: " << error << '\n';
        status = 1;
    }
    if (!capture) {
        settings = screen.window.placement();
        settings.textScale = input.textScale();
        if (!saveWindowSettings(options.configDir, settings, error)) std::cerr << "twentydays: " << error << '\n';
    }
    runner.setAudioDevice(nullptr);
    engine.services().provide<AdOverlay>(nullptr);
    const int finished = runner.finish();
    return status != 0 ? status : finished;
}

}  // namespace td
