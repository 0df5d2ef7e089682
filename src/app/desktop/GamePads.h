#pragma once
// SDL game controllers, opened as they are plugged in and closed as they go: the left stick
// (past a dead zone) walks, the d-pad walks too and in menus moves the focus, A confirms,
// B goes back and Start pauses. The mapping itself is plain functions, testable without a pad.
#include <SDL.h>

#include <vector>

#include "platform/Math.h"

namespace td {

enum class PadAction { None, Confirm, Back, Pause, Up, Down, Left, Right };

// What a controller button means to the game.
PadAction padAction(int sdlButton);
// A stick's raw axes (SDL's -32768..32767, y down) as the walking stick: zero inside the dead
// zone, then rising from the zone's edge to 1 at full tilt, y up; never longer than 1.
Vec2 padStick(int rawX, int rawY);
// Screen direction (y down) of a d-pad action, zero for the others.
Vec2 padDirection(PadAction action);

class GamePads {
public:
    GamePads();
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Device added or removed; false for other events.
    bool handleDevice(const SDL_Event& e);
    // The walking stick from every open pad: the left stick, else the held d-pad.
    Vec2 stick() const;

private:
    std::vector<SDL_GameController*> pads_;
    bool started_ = false;
};

}  // namespace td
