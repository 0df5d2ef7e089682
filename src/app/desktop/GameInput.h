#pragma once
// What a player's fingers, mouse and keys mean to the game, whatever window system they come
// from (SDL on the desktop, the page's events in the browser): a finger or the left mouse
// button is a touch (began, moved, ended, in drawable pixels from the top-left), which a
// full-screen ad takes for its close button only; the walking keys are the stick while the
// walking controls are up and move a visible focus between buttons otherwise (Tab and
// Shift+Tab too); confirm presses the focused button, back goes back (or pauses); Ctrl+plus,
// Ctrl+minus and Ctrl+0 set the text size.
#include <vector>

#include "app/desktop/MenuNavigator.h"
#include "platform/Math.h"

namespace td {

class Button;
class Engine;
struct AdOverlay;

// A key as the game sees it; the window system's key codes are turned into these.
enum class GameKey {
    None,
    Up,
    Down,
    Left,
    Right,
    Next,
    Previous,
    Confirm,
    Back,
    FullScreen,
    Bigger,
    Smaller,
    ShippedSize
};

// Which way a walking key pushes the stick (x right, y forward), zero for other keys.
Vec2 walkPush(GameKey key);

class GameInput {
public:
    // A finger (or the mouse's left button, finger 0) came down, moved or was lifted.
    void fingerDown(int finger, Vec2 at, Engine& engine, AdOverlay& ads);
    void fingerMoved(int finger, Vec2 at, Engine& engine, AdOverlay& ads);
    void fingerUp(int finger, Vec2 at, Engine& engine);
    // A key went down (`repeat`: held, the system repeating it); true when the window should
    // toggle full screen.
    bool keyDown(GameKey key, bool repeat, Engine& engine, AdOverlay& ads);
    // Once a frame: the stick as the held walking keys (and pads) push it, clamped to the disc.
    void setStick(Vec2 push, Engine& engine);
    Vec2 stick() const { return stick_; }

    // The button a finger holds down (drawn pressed), if it is still live.
    const Button* pressed(Engine& engine) const;
    // The button the keyboard or a pad has focused (drawn with a ring), if any.
    const Button* focused(Engine& engine) const { return navigator_.focused(engine); }
    MenuNavigator& navigator() { return navigator_; }
    // The text size (1 = as laid out).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale; }

private:
    bool isDown(int finger) const;

    std::vector<int> fingers_;  // down now, each a touch of its own (the stick and a button at once)
    int pressedBy_ = -1;
    const Button* pressed_ = nullptr;
    Vec2 stick_{0.0f};
    float textScale_ = 1.0f;
    MenuNavigator navigator_;
};

// While the walking controls are up the walking keys walk; otherwise they move the focus.
bool walkingControlsShown(Engine& engine);
// A full-screen ad takes the keys a phone's back key and a tap would be: only its close.
void closeAd(AdOverlay& ads);

}  // namespace td
