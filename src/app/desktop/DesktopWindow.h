#pragma once
// The game's window and its GL context: OpenGL 3.3 core where the driver has it, else
// OpenGL ES 3.0; resizable, high-DPI aware, with vsync when asked.
#include <SDL.h>

#include <string>

#include "app/desktop/Shader.h"
#include "app/desktop/WindowPlace.h"
#include "app/desktop/WindowSettings.h"
#include "platform/Math.h"

namespace td {

// Why there is no display to open a window on, or "" when there may be one.
std::string missingDisplayReason();

class DesktopWindow {
public:
    ~DesktopWindow();
    // How the window's size is chosen: as remembered (fitted to the screen it opens on), as a
    // first start's (a share of that screen), or as shipped whatever the screen (screenshots).
    enum class Sizing { Remembered, FirstStart, AsShipped };
    // Opens the window at the wanted size and place (centred when the place is unknown or on
    // no screen there is now), full screen if wanted; false with `error` saying why (no
    // display, no GL 3.3 or ES 3.0).
    bool open(const char* title, const WindowSettings& wanted, Sizing sizing, bool vsync, std::string& error);
    // Follows moves and resizes, to remember where the window was when it was last windowed.
    void track(const SDL_Event& e);
    // Full screen on or off (F11).
    void toggleFullScreen();
    // Size and place of the window as last windowed (the frame's top-left, WindowPlace.h), and
    // whether it is full screen now.
    WindowSettings placement() const;
    SDL_Window* handle() const { return window_; }
    bool noDisplay() const { return noDisplay_; }  // why open() failed: nothing to show a window on
    GlslDialect dialect() const { return dialect_; }
    Vec2 drawableSize() const;
    Vec2 windowSize() const;
    void swap() { SDL_GL_SwapWindow(window_); }
    // Waits until what was drawn is drawn (the swap then only waits for the display).
    void finishDrawing();
    // Whether the swap waits for the display (the driver took the swap interval asked for).
    bool vsynced() const { return SDL_GL_GetSwapInterval() != 0; }

private:
    bool tryContext(int profile, int major, int minor);
    bool windowed() const;
    bool fullScreen() const;
    FrameBorders borders() const;
    // The windowed size and place: the window's own while it is windowed, else the last ones.
    WindowSettings windowedNow() const;
    void rememberWindowed();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlslDialect dialect_ = GlslDialect::Core330;
    bool videoStarted_ = false;
    bool noDisplay_ = false;
    bool coversDisplayItself_ = false;  // full screen without a window manager (toggleFullScreen)
    WindowSettings windowed_;
};

}  // namespace td
