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

// The screen a point is on; the first when it is on none (a centred window opens there).
int displayAt(int x, int y) {
    const SDL_Point point{x, y};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) return i;
    }
    return 0;
}

DisplayArea usableBounds(int display) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0)
        return {0, 0, 1 << 14, 1 << 14};
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

bool DesktopWindow::open(const char* title, const WindowSettings& wanted, Sizing sizing, bool vsync,
                         std::string& error) {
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
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    windowed_ = wanted;
    const bool placed = wanted.x && wanted.y && onSomeScreen(*wanted.x, *wanted.y, wanted.width);
    if (!placed) windowed_.x = windowed_.y = std::nullopt;
    const DisplayArea usable = usableBounds(placed ? displayAt(*wanted.x, *wanted.y) : 0);
    if (sizing == Sizing::FirstStart) firstWindowSize(windowed_.width, windowed_.height, usable);
    if (sizing == Sizing::Remembered) fitToScreen(windowed_.width, windowed_.height, usable);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(title, placed ? *wanted.x : SDL_WINDOWPOS_CENTERED,
                               placed ? *wanted.y : SDL_WINDOWPOS_CENTERED, windowed_.width, windowed_.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Created at the frame's place on X11, at the client area's elsewhere: the client area
    // goes inside the frame where the player left it (WindowPlace.h).
    if (placed) {
        const ScreenPoint client = clientPlace({*wanted.x, *wanted.y}, borders());
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (ScreenPoint{x, y} != client) SDL_SetWindowPosition(window_, client.x, client.y);
    }
    if (wanted.fullscreen) toggleFullScreen();
    if (tryContext(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3)) {
        dialect_ = GlslDialect::Core330;
    } else if (tryContext(SDL_GL_CONTEXT_PROFILE_ES, 3, 0)) {
        dialect_ = GlslDialect::Es300;
    } else {
        error = std::string("the graphics driver offers neither OpenGL 3.3 nor OpenGL ES 3.0: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (!vsync || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    const char* missing = nullptr;
    if (!gl::loadFunctions(&missing)) {
        error = std::string("the graphics driver lacks ") + missing;
        return false;
    }
    return true;
}

bool DesktopWindow::windowed() const {
    return !(SDL_GetWindowFlags(window_) &
             (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED));
}

bool DesktopWindow::fullScreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

FrameBorders DesktopWindow::borders() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {};
    return {top, left};
}

WindowSettings DesktopWindow::windowedNow() const {
    WindowSettings s = windowed_;
    if (!windowed()) return s;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const ScreenPoint frame = framePlace({x, y}, borders());
    s.x = frame.x, s.y = frame.y;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

void DesktopWindow::rememberWindowed() { windowed_ = windowedNow(); }

void DesktopWindow::track(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT || SDL_GetWindowFromID(e.window.windowID) != window_ || !windowed()) return;
    if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) rememberWindowed();
}

void DesktopWindow::toggleFullScreen() {
    if (fullScreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        if (coversDisplayItself_) {
            SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
            if (windowed_.x && windowed_.y) {
                const ScreenPoint client = clientPlace({*windowed_.x, *windowed_.y}, borders());
                SDL_SetWindowPosition(window_, client.x, client.y);
            } else {
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
            coversDisplayItself_ = false;
        }
        return;
    }
    rememberWindowed();
    // Full screen is the window manager's to carry out. Where there is none (a window without
    // a frame), SDL still takes the window for the display's size while it stays where it was,
    // and the top and right of what is drawn, the ad's close button among them, fall outside
    // it: the window covers the display itself first.
    const FrameBorders frame = borders();
    if (frame.top == 0 && frame.left == 0) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            coversDisplayItself_ = true;
        }
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowSettings DesktopWindow::placement() const {
    WindowSettings s = windowedNow();
    s.fullscreen = fullScreen();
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
