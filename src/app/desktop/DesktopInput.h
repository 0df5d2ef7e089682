#pragma once
// The mouse, the keyboard and game controllers as the game's input. The left mouse button is
// a finger (touch began, moved, ended, in drawable pixels from the top-left). WASD, the
// arrows, a pad's left stick or d-pad are the walking stick; in menus the keys and the d-pad
// also move a visible focus between buttons (Tab and Shift+Tab too), Enter or Space or A
// press it, Escape or B go back (or pause), Start pauses. F11 toggles full screen and
// Ctrl+plus / Ctrl+minus / Ctrl+0 set the text size.
#include <SDL.h>

#include "app/desktop/GamePads.h"
#include "app/desktop/MenuNavigator.h"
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
    // Once a frame: the pads' sticks are read as they stand.
    void poll(Engine& engine);
    // The button the mouse holds down (drawn pressed), if it is still live.
    const Button* pressed(Engine& engine) const;
    // The button the keyboard or a pad has focused (drawn with a ring), if any.
    const Button* focused(Engine& engine) const { return navigator_.focused(engine); }
    // The text size Ctrl+plus, Ctrl+minus and Ctrl+0 set (1 = as laid out).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale; }

private:
    void handleKey(const SDL_KeyboardEvent& key, Engine& engine, AdOverlay& ads, SDL_Window* window);
    void handlePadButton(int button, Engine& engine, AdOverlay& ads);
    void updateStick(Engine& engine);
    Vec2 toPixels(int x, int y) const { return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelScale_; }

    Vec2 pixelScale_{1.0f};
    bool mouseDown_ = false;
    const Button* pressed_ = nullptr;
    Vec2 stick_{0.0f};
    float textScale_ = 1.0f;
    MenuNavigator navigator_;
    GamePads pads_;
};

}  // namespace td
