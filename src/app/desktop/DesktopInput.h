#pragma once
// The mouse, the keyboard and game controllers of an SDL window as the game's input
// (GameInput.h): the left mouse button is a finger; WASD, the arrows, a pad's left stick or
// d-pad are the walking stick; Tab, Enter, Space, Escape and a pad's buttons move, press and
// go back through the buttons, Start pauses. F11 toggles full screen and Ctrl+plus /
// Ctrl+minus / Ctrl+0 set the text size.
#include <SDL.h>

#include "app/desktop/GameInput.h"
#include "app/desktop/GamePads.h"
#include "platform/Math.h"

namespace td {

class Button;
class DesktopWindow;
class Engine;
struct AdOverlay;

class DesktopInput {
public:
    // Window coordinates to drawable pixels (they differ on high-DPI screens).
    void setPixelScale(Vec2 scale) { pixelScale_ = scale; }
    // Handles one event; returns false for SDL_QUIT.
    bool handle(const SDL_Event& e, Engine& engine, AdOverlay& ads, DesktopWindow& window);
    // Once a frame: the pads' sticks are read as they stand.
    void poll(Engine& engine);
    // The button the mouse holds down (drawn pressed), if it is still live.
    const Button* pressed(Engine& engine) const { return game_.pressed(engine); }
    // The button the keyboard or a pad has focused (drawn with a ring), if any.
    const Button* focused(Engine& engine) const { return game_.focused(engine); }
    // The walking stick as the keys and pads push it now.
    Vec2 walkingStick() const { return game_.stick(); }
    // The text size Ctrl+plus, Ctrl+minus and Ctrl+0 set (1 = as laid out).
    float textScale() const { return game_.textScale(); }
    void setTextScale(float scale) { game_.setTextScale(scale); }

private:
    void handlePadButton(int button, Engine& engine, AdOverlay& ads);
    Vec2 toPixels(int x, int y) const { return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelScale_; }

    Vec2 pixelScale_{1.0f};
    GameInput game_;
    GamePads pads_;
};

}  // namespace td
