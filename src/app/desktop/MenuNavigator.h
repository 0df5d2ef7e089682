#pragma once
// The way through the buttons on screen without a mouse: the keyboard's Tab and arrows and a
// game controller's d-pad move a focus between the buttons a finger could press now; confirm
// presses the focused one (or, with none focused, the one that goes on); back does what a
// phone's back key does in this game: closes the panel on top, resumes, pauses, or offers to
// leave from the main menu. Presses go through the UI's tap, as a finger's would.
#include <vector>

#include "platform/Math.h"

namespace td {

class Button;
class Engine;

class MenuNavigator {
public:
    // Buttons a finger could press now: live, interactable and on top at their centre.
    static std::vector<Button*> reachable(Engine& engine);

    // Tab (+1) and Shift+Tab (-1): the next or previous reachable button, in drawing order.
    void cycle(Engine& engine, int step);
    // An arrow or the d-pad: the nearest reachable button that way (screen axes, y down).
    void move(Engine& engine, Vec2 direction);
    // Enter, Space, a controller's A: true when a button was pressed. With none focused it
    // presses the one way on; where there is a choice among equals it shows the focus instead.
    bool confirm(Engine& engine);
    // Escape, a controller's B: true when a button was pressed.
    bool back(Engine& engine);
    // A controller's Start: pause during a day, resume from the pause menu.
    bool pauseOrResume(Engine& engine);

    // The focused button while it is still reachable and the focus is shown, else null.
    const Button* focused(Engine& engine) const;
    // The mouse took over: the focus ring goes until a key moves it again.
    void hide() { shown_ = false; }

private:
    bool pressFirst(Engine& engine, const std::vector<const char*>& steps);
    Button* current(Engine& engine) const;

    Button* focus_ = nullptr;  // compared, never followed, until found among the reachable
    bool shown_ = false;
};

}  // namespace td
