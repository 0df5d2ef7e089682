/*
 * Feeds SDL input to game_ by two routes. handle takes events one at a time: controller device
 * events go to pads_ first, then mouse events become finger 0, key presses pass through gameKey,
 * and pad buttons go to handlePadButton. poll instead samples the held walking keys and the pad
 * sticks and sets their sum as the walking stick, so walking needs it called every frame.
 */
#include "app/desktop/DesktopInput.h"

#include "app/desktop/AdOverlay.h"
#include "app/desktop/DesktopWindow.h"

namespace td {

namespace {

// The game's meaning of an SDL key; the walking keys whatever the modifiers.
GameKey gameKey(const SDL_Keysym& key) {
    const bool ctrl = key.mod & KMOD_CTRL;
    // Scancodes name physical positions, so the WASD block stays in place on other keyboard
    // layouts.
    switch (key.scancode) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return GameKey::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return GameKey::Down;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return GameKey::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return GameKey::Right;
        case SDL_SCANCODE_TAB:
            return key.mod & KMOD_SHIFT ? GameKey::Previous : GameKey::Next;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return GameKey::Confirm;
        case SDL_SCANCODE_ESCAPE:
            return GameKey::Back;
        case SDL_SCANCODE_F11:
            return GameKey::FullScreen;
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS:
            return ctrl ? GameKey::Bigger : GameKey::None;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS:
            return ctrl ? GameKey::Smaller : GameKey::None;
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0:
            return ctrl ? GameKey::ShippedSize : GameKey::None;
        default:
            return GameKey::None;
    }
}

// Has to match the direction cases in gameKey: a direction key missing here would never push the
// stick in poll.
constexpr SDL_Scancode kWalkingKeys[] = {SDL_SCANCODE_W, SDL_SCANCODE_UP,   SDL_SCANCODE_S, SDL_SCANCODE_DOWN,
                                         SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT};

}  // namespace

void DesktopInput::poll(Engine& engine) {
    // SDL owns this array, indexed by scancode, and refreshes it as events are pumped.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Vec2 push{0.0f};
    // Pushes add up before setStick sees them, so W and Up held together count twice.
    for (SDL_Scancode code : kWalkingKeys)
        if (keys[code]) push += walkPush(gameKey(SDL_Keysym{code, SDLK_UNKNOWN, KMOD_NONE, 0}));
    game_.setStick(push + pads_.stick(), engine);
}

void DesktopInput::handlePadButton(int button, Engine& engine, AdOverlay& ads) {
    const PadAction action = padAction(button);
    // A covering ad takes every pad button: Confirm or Back closes it, and the others are dropped
    // before they reach the menus.
    if (ads.covering()) {
        if (action == PadAction::Confirm || action == PadAction::Back) closeAd(ads);
        return;
    }
    MenuNavigator& navigator = game_.navigator();
    switch (action) {
        case PadAction::Confirm:
            navigator.confirm(engine);
            break;
        case PadAction::Back:
            navigator.back(engine);
            break;
        case PadAction::Pause:
            navigator.pauseOrResume(engine);
            break;
        case PadAction::None:
            break;
        default:
            // Directions move the focus only while the walking controls are hidden.
            if (!walkingControlsShown(engine)) navigator.move(engine, padDirection(action));
            break;
    }
}

bool DesktopInput::handle(const SDL_Event& e, Engine& engine, AdOverlay& ads, DesktopWindow& window) {
    if (pads_.handleDevice(e)) return true;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // Positions are scaled first: at a pixel scale of 2, a click at (100, 50) lands on
            // pixel (200, 100).
            if (e.button.button == SDL_BUTTON_LEFT) game_.fingerDown(0, toPixels(e.button.x, e.button.y), engine, ads);
            break;
        case SDL_MOUSEMOTION:
            game_.fingerMoved(0, toPixels(e.motion.x, e.motion.y), engine, ads);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) game_.fingerUp(0, toPixels(e.button.x, e.button.y), engine);
            break;
        case SDL_KEYDOWN:
            // A true result from keyDown is the request to toggle full screen, since game_ is not
            // handed the window.
            if (game_.keyDown(gameKey(e.key.keysym), e.key.repeat, engine, ads)) window.toggleFullScreen();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            handlePadButton(e.cbutton.button, engine, ads);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace td
