#pragma once
// The mouse and keyboard as the game's input: the left button is a finger (touch began,
// moved, ended, in drawable pixels from the top-left), WASD or the arrows are the walking
// stick, Escape presses the pause button when one is on screen, F11 toggles full screen.
#include <SDL.h>

#include "platform/Math.h"

namespace td {

class Button;
class Engine;
struct AdOverlay;

class DesktopInput {
public:
    // Window coordinates to drawable pixels (they differ on high-DPI screens).
    void setPixelScale(Vec2 scale) { pixelScale_ = scale; }
    // Handles one event; returns false for SDL_QUIT.
    bool handle(const SDL_Event& e, Engine& engine, AdOverlay& ads, SDL_Window* window);
    // The button the mouse holds down (drawn pressed), if it is still live.
    const Button* pressed(Engine& engine) const;

private:
    void updateStick(Engine& engine);
    Vec2 toPixels(int x, int y) const { return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelScale_; }

    Vec2 pixelScale_{1.0f};
    bool mouseDown_ = false;
    const Button* pressed_ = nullptr;
    Vec2 keyStick_{0.0f};
};

}  // namespace td
