/*
 * Opens an SDL window with a GL context and remembers where the window sits while it is neither
 * full screen nor maximized. open() works in a fixed order: video system, driver check,
 * attributes, window, context, swap interval, GL functions. It returns at the first step that
 * fails and leaves what was already made to the destructor. Afterwards track() must be fed the
 * window's events so that placement() can report the last windowed size and place.
 */
#include "app/desktop/DesktopWindow.h"

#include <algorithm>
#include <cstdlib>

#include "app/desktop/Gl.h"

namespace td {

std::string missingDisplayReason() {
#if defined(__linux__) || defined(__FreeBSD__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset, and either one with a value is enough to
    // go on.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
#endif
    return "";
}

// Runs in reverse order of creation: the context before its window, the video system last. Each
// step is guarded because open() may have stopped halfway.
DesktopWindow::~DesktopWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The attributes apply to the next context created, so they are set before it. After a failure
// context_ is null, and another profile can be tried on the same window.
bool DesktopWindow::tryContext(int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

namespace {

// A remembered place is used only when the whole title bar's row would be on a screen that is
// there now (a screen unplugged since, or a smaller one, gets a centred window).
bool onSomeScreen(int x, int y, int width) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
        // Only the top edge and the full width count; the bottom may hang off the screen. On a
        // screen spanning 0 to 1920, a window 1280 wide fits at x = 640 but not at 700, where it
        // would end at 1980.
        if (x >= bounds.x && y >= bounds.y && x + width <= bounds.x + bounds.w && y < bounds.y + bounds.h) return true;
    }
    return false;
}

}  // namespace

bool DesktopWindow::open(const char* title, const WindowSettings& wanted, bool vsync, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        noDisplay_ = true;
        return false;
    }
    videoStarted_ = true;
    // When no window system answers, SDL falls back to drivers that draw nowhere; unless
    // someone asked for one of them by name, that is no display at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no window system answered (SDL could only start its '" + driver + "' video driver)";
        noDisplay_ = true;
        return false;
    }
    // These must be set before the window is created, since SDL picks its pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    windowed_ = wanted;
    const bool placed = wanted.x && wanted.y && onSomeScreen(*wanted.x, *wanted.y, wanted.width);
    // Forgets a place that was not used, so placement() doesn't hand it back before a move event
    // has supplied a real one.
    if (!placed) windowed_.x = windowed_.y = std::nullopt;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (wanted.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title, placed ? *wanted.x : SDL_WINDOWPOS_CENTERED, placed ? *wanted.y : SDL_WINDOWPOS_CENTERED,
                               wanted.width, wanted.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (tryContext(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3)) {
        dialect_ = GlslDialect::Core330;
    } else if (tryContext(SDL_GL_CONTEXT_PROFILE_ES, 3, 0)) {
        dialect_ = GlslDialect::Es300;
    } else {
        error = std::string("the graphics driver offers neither OpenGL 3.3 nor OpenGL ES 3.0: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Falls back to interval 0 when vsync is unwanted or refused, which is what vsynced() then
    // reports.
    if (!vsync || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    const char* missing = nullptr;
    // Loading comes after the context is made current, because GL entry points may depend on the
    // context.
    if (!gl::loadFunctions(&missing)) {
        error = std::string("the graphics driver lacks ") + missing;
        return false;
    }
    return true;
}

bool DesktopWindow::windowed() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED));
}

void DesktopWindow::track(const SDL_Event& e) {
    // Moves and resizes made while full screen or maximized are ignored, so they can't overwrite
    // the size to go back to.
    if (e.type != SDL_WINDOWEVENT || SDL_GetWindowFromID(e.window.windowID) != window_ || !windowed()) return;
    if (e.window.event == SDL_WINDOWEVENT_MOVED) windowed_.x = e.window.data1, windowed_.y = e.window.data2;
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowed_.width = e.window.data1, windowed_.height = e.window.data2;
}

WindowSettings DesktopWindow::placement() const {
    WindowSettings s = windowed_;
    s.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    return s;
}

Vec2 DesktopWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // Each side is at least 1, so a caller may divide by the size even if SDL reports 0.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

Vec2 DesktopWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

void DesktopWindow::finishDrawing() { gl::glFinish(); }

}  // namespace td
