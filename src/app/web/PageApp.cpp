// The browser's front-end: the game on the page's canvas, drawn with WebGL 2 by the desktop's
// renderers, one frame per animation frame of the page. Fingers (every one its own touch,
// so the stick and a button can be held at once), the mouse and the keys are the game's input
// as on the desktop (GameInput.h). The canvas fills its box at the device's pixel ratio; a
// hidden tab, or a page covered by its turn-sideways note, runs no frames and that time does
// not count. The sound is the game's own mix,
// played by the page once a tap or a key lets it (PageSound.h).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AdServiceFeed.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/Renderers.h"
#include "app/runner/Runner.h"
#include "app/web/PageKeys.h"
#include "app/web/PageSound.h"

namespace td {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than jumps

// The page hears of each frame (its loading screen goes, a test reads the frame times and the
// run's time, which --at counts in the window) and may open a link the game shows.
// The bodies below are the page's JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, tdPageFrame, (int frame, double updateMs, double drawMs, double seconds), {
    if (Module.onGameFrame) Module.onGameFrame(frame, updateMs, drawMs, seconds);
});
EM_JS(void, tdPageOpen, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// Whether the page covers the game (a phone held upright is asked to turn sideways).
EM_JS(int, tdPageCovered, (), { return Module.pageCovered && Module.pageCovered() ? 1 : 0; });
// clang-format on

struct Page {
    Runner& runner;
    Renderers draw;
    AdOverlay ads;
    AdServiceFeed adFeed;
    GameInput input;
    PageKeys keys;
    PageSound sound;
    Vec2 drawable{1.0f};
    Vec2 cssSize{1.0f};
    double lastMs = 0.0;
    bool hidden = false;
    int frames = 0;

    explicit Page(Runner& r) : runner(r), draw(r.engine().dataDir()), adFeed(r), sound(r.engine().dataDir()) {}
    Engine& engine() { return runner.engine(); }
    Vec2 toPixels(double x, double y) const {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} * (drawable / cssSize);
    }
};

// The canvas's backing store follows its box on the page times the pixel ratio.
void fitCanvas(Page& page) {
    double w = 0.0, h = 0.0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    const Vec2 css{static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0))};
    const Vec2 pixels = glm::max(glm::round(css * static_cast<float>(ratio)), Vec2{1.0f});
    if (pixels != page.drawable)
        emscripten_set_canvas_element_size(kCanvas, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    page.drawable = pixels;
    page.cssSize = css;
    page.engine().input().screenSize = pixels;
}

void finish(Page& page) {
    emscripten_cancel_main_loop();
    Engine& engine = page.engine();
    engine.services().provide<AdOverlay>(nullptr);
    page.runner.setAudioDevice(nullptr);
    const int status = page.runner.finish();
    emscripten_force_exit(status);
}

void frame(void* data) {
    Page& page = *static_cast<Page*>(data);
    if (page.hidden) return;  // browsers call few frames of a hidden tab, if any: none counts
    Engine& engine = page.engine();
    const double now = emscripten_get_now();
    if (tdPageCovered()) {  // the game stands still under the cover, and that time does not count
        page.lastMs = now;
        return;
    }
    const double dt = std::clamp((now - page.lastMs) / 1000.0, 0.0, kLongestFrame);
    page.lastMs = now;
    fitCanvas(page);
    page.input.setStick(page.keys.stick(), engine);
    page.adFeed.update(page.ads);
    page.runner.frame(dt);
    page.sound.frame(dt);
    const double updated = emscripten_get_now();
    page.draw.ui.setTextScale(page.input.textScale());
    page.draw.drawFrame(engine, page.ads, page.input.pressed(engine), page.input.focused(engine), page.drawable,
                        static_cast<float>(dt));
    tdPageFrame(++page.frames, updated - now, emscripten_get_now() - updated, engine.clock().realTime);
    if (page.runner.finished()) finish(page);
}

// --- the page's events -------------------------------------------------------------------

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    Page& page = *static_cast<Page*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const Vec2 at = page.toPixels(t.targetX, t.targetY);
        // Finger ids of their own, apart from the mouse's 0.
        const int finger = 1 + static_cast<int>(t.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            page.input.fingerDown(finger, at, page.engine(), page.ads);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            page.input.fingerMoved(finger, at, page.engine(), page.ads);
        else
            page.input.fingerUp(finger, at, page.engine());
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    Page& page = *static_cast<Page*>(data);
    const Vec2 at = page.toPixels(e->targetX, e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0)
        page.input.fingerDown(0, at, page.engine(), page.ads);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        page.input.fingerMoved(0, at, page.engine(), page.ads);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0)
        page.input.fingerUp(0, at, page.engine());
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    Page& page = *static_cast<Page*>(data);
    const GameKey key = pageKey(e->code, e->ctrlKey, e->shiftKey);
    if (type == EMSCRIPTEN_EVENT_KEYUP) {
        page.keys.up(e->code);
        return key != GameKey::None;
    }
    page.keys.down(e->code);
    if (page.input.keyDown(key, e->repeat, page.engine(), page.ads)) emscripten_request_fullscreen(kCanvas, EM_TRUE);
    return key != GameKey::None;  // the page's own use of the game's keys (scrolling, Tab) is kept off
}

// A hidden tab runs no frames; when it shows again the time it was away does not count. The
// main loop is not paused for it: with the runtime set to exit when nothing keeps it alive,
// the paused loop's last call lets go of the program and the page would end.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    Page& page = *static_cast<Page*>(data);
    page.hidden = e->hidden;
    if (!e->hidden) page.lastMs = emscripten_get_now();
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* data) {
    static_cast<Page*>(data)->keys.clear();  // keys let go elsewhere never come up here
    return EM_FALSE;
}

void listen(Page& page) {
    emscripten_set_touchstart_callback(kCanvas, &page, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, &page, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, &page, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, &page, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, &page, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, &page, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, &page, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &page, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &page, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(&page, EM_TRUE, onVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &page, EM_TRUE, onBlur);
}

bool openContext(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser cannot draw the game: it offers no WebGL 2 (error " + std::to_string(context) + ")";
        return false;
    }
    emscripten_webgl_make_context_current(context);
    return true;
}

}  // namespace

int runPage(Runner& runner) {
    std::string error;
    if (!openContext(error)) {
        std::cerr << "twentydays: " << error << '\n';
        return 1;
    }
    // Kept for the rest of the page's life: the frames run after this function has gone.
    static std::unique_ptr<Page> page;
    page = std::make_unique<Page>(runner);
    if (!page->draw.batch.init(GlslDialect::Es300, error) || !page->draw.world.init(GlslDialect::Es300, error)) {
        std::cerr << "twentydays: the renderer's shaders do not build: " << error << '\n';
        return 1;
    }
    if (!page->draw.fonts.init(error)) std::cerr << "twentydays: " << error << '\n';
    std::cerr << "twentydays: drawing with " << reinterpret_cast<const char*>(glGetString(GL_VERSION)) << '\n';
    Engine& engine = runner.engine();
    engine.linkOpener = [](const std::string& url) { tdPageOpen(url.c_str()); };
    engine.services().provide<AdOverlay>(&page->ads);
    runner.setAudioDevice(&page->sound.device());
    fitCanvas(*page);
    listen(*page);
    page->lastMs = emscripten_get_now();
    // The runner lives in main's frame, which this never returns to: the page's frames go on
    // from the browser's event loop until the run is over (finish() ends the program).
    emscripten_set_main_loop_arg(frame, page.get(), 0, EM_TRUE);
    return 0;
}

}  // namespace td
