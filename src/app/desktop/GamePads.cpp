/*
 * Keeps the list of open SDL controllers and turns their state into game input. Device events
 * given to handleDevice add handles to pads_ and take them out, and stick() polls that list when
 * asked, so a pad counts only once its added event has been handled. The walking vector has y up,
 * while padDirection speaks in screen axes.
 */
#include "app/desktop/GamePads.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr float kDeadZone = 0.24f;  // resting sticks drift; a quarter tilt is a clear push
constexpr float kFullTilt = 32767.0f;

}  // namespace

PadAction padAction(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadAction::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
            return PadAction::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadAction::Pause;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadAction::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadAction::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadAction::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadAction::Right;
        default:
            return PadAction::None;
    }
}

Vec2 padDirection(PadAction action) {
    switch (action) {
        case PadAction::Up:
            return {0, -1};
        case PadAction::Down:
            return {0, 1};
        case PadAction::Left:
            return {-1, 0};
        case PadAction::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

Vec2 padStick(int rawX, int rawY) {
    // SDL's lowest value, -32768, divides to just past -1, hence the clamp.
    const Vec2 v{std::clamp(static_cast<float>(rawX) / kFullTilt, -1.0f, 1.0f),
                 std::clamp(-static_cast<float>(rawY) / kFullTilt, -1.0f, 1.0f)};
    const float length = glm::length(v);
    // Returning here also keeps a zero length out of the division below.
    if (length <= kDeadZone) return {0, 0};
    // Measuring from the zone's edge avoids a jump there: a tilt of 0.62 gives 0.38 / 0.76 = 0.5.
    // A full diagonal can be about 1.41 long, so the result is capped at 1.
    const float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    return v / length * scaled;
}

GamePads::GamePads() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

GamePads::~GamePads() {
    // Handles are closed while the subsystem they belong to is still running.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamePads::handleDevice(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // Pads present at start arrive as added events too.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // A removed event carries a joystick instance id, not the device index an added event has,
        // so each open pad is asked for its id.
        auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* pad) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
        });
        if (gone != pads_.end()) {
            SDL_GameControllerClose(*gone);
            pads_.erase(gone);
        }
        return true;
    }
    return false;
}

Vec2 GamePads::stick() const {
    for (SDL_GameController* pad : pads_) {
        const Vec2 v = padStick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        if (v != Vec2{0, 0}) return v;
        Vec2 dpad{0, 0};
        for (int b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                      SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
            if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b)))
                dpad += padDirection(padAction(b)) * Vec2{1, -1};  // screen down is stick back
        // Opposite directions cancel out and the next pad is asked. Up and right together, (1, 1),
        // become about (0.71, 0.71), so diagonals are no faster.
        if (dpad != Vec2{0, 0}) return glm::normalize(dpad);
    }
    return {0, 0};
}

}  // namespace td
