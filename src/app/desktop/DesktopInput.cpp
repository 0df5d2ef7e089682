#include "app/desktop/DesktopInput.h"

#include <algorithm>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/WindowSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

namespace {

// Which way each walking key pushes the stick (x right, y forward).
struct StickKey {
    SDL_Scancode key;
    Vec2 push;
};
constexpr StickKey kStickKeys[] = {
    {SDL_SCANCODE_W, {0, 1}},     {SDL_SCANCODE_UP, {0, 1}},    {SDL_SCANCODE_S, {0, -1}}, {SDL_SCANCODE_DOWN, {0, -1}},
    {SDL_SCANCODE_A, {-1, 0}},    {SDL_SCANCODE_LEFT, {-1, 0}}, {SDL_SCANCODE_D, {1, 0}},  {SDL_SCANCODE_RIGHT, {1, 0}},
};

const StickKey* stickKey(SDL_Scancode key) {
    for (const StickKey& k : kStickKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// While the walking controls are up the walking keys walk; otherwise they move the focus.
bool walkingControlsShown(Engine& engine) {
    const GameObject* joystick = engine.find("joystick");
    return joystick && joystick->live();
}

// A full-screen ad takes the keys a phone's back key and a tap would be: only its close.
bool closeAd(AdOverlay& ads) {
    if (ads.closable && ads.closeFullscreen) ads.closeFullscreen();
    return true;
}

}  // namespace

void DesktopInput::updateStick(Engine& engine) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Vec2 v{0.0f};
    for (const StickKey& k : kStickKeys)
        if (keys[k.key]) v += k.push;
    v += pads_.stick();
    v = glm::clamp(v, Vec2{-1.0f}, Vec2{1.0f});
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    // Only a change is written, so a scripted stick hold is not overwritten by idle keys.
    if (v != stick_) engine.input().setExternalStick(v);
    stick_ = v;
}

void DesktopInput::poll(Engine& engine) { updateStick(engine); }

void DesktopInput::handleKey(const SDL_KeyboardEvent& key, Engine& engine, AdOverlay& ads, SDL_Window* window) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool ctrl = key.keysym.mod & KMOD_CTRL;
    const bool confirmKey = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_SPACE;
    if (ads.covering() && (code == SDL_SCANCODE_ESCAPE || confirmKey)) {
        if (!key.repeat) closeAd(ads);
        return;
    }
    if (const StickKey* walk = stickKey(code)) {
        if (!walkingControlsShown(engine)) navigator_.move(engine, Vec2{walk->push.x, -walk->push.y});
        return;
    }
    if (code == SDL_SCANCODE_TAB) {
        navigator_.cycle(engine, key.keysym.mod & KMOD_SHIFT ? -1 : 1);
        return;
    }
    if (key.repeat) return;  // a held key confirms, goes back or toggles once
    if (code == SDL_SCANCODE_F11) {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (code == SDL_SCANCODE_ESCAPE) {
        navigator_.back(engine);
    } else if (confirmKey) {
        navigator_.confirm(engine);
    } else if (ctrl && (code == SDL_SCANCODE_EQUALS || code == SDL_SCANCODE_KP_PLUS)) {
        textScale_ = nextTextScale(textScale_, 1);
    } else if (ctrl && (code == SDL_SCANCODE_MINUS || code == SDL_SCANCODE_KP_MINUS)) {
        textScale_ = nextTextScale(textScale_, -1);
    } else if (ctrl && (code == SDL_SCANCODE_0 || code == SDL_SCANCODE_KP_0)) {
        textScale_ = nextTextScale(textScale_, 0);
    }
}

void DesktopInput::handlePadButton(int button, Engine& engine, AdOverlay& ads) {
    const PadAction action = padAction(button);
    if (ads.covering()) {
        if (action == PadAction::Confirm || action == PadAction::Back) closeAd(ads);
        return;
    }
    switch (action) {
        case PadAction::Confirm: navigator_.confirm(engine); break;
        case PadAction::Back: navigator_.back(engine); break;
        case PadAction::Pause: navigator_.pauseOrResume(engine); break;
        case PadAction::None: break;
        default:
            if (!walkingControlsShown(engine)) navigator_.move(engine, padDirection(action));
            break;
    }
}

bool DesktopInput::handle(const SDL_Event& e, Engine& engine, AdOverlay& ads, SDL_Window* window) {
    Input& input = engine.input();
    const Vec2 screen = input.screenSize;
    if (pads_.handleDevice(e)) return true;
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            navigator_.hide();
            if (ads.covering()) {
                // A full-screen ad takes every tap; only its close button does something.
                if (adCloseHit(ads, screen, toPixels(e.button.x, e.button.y)) && ads.closeFullscreen) ads.closeFullscreen();
                break;
            }
            mouseDown_ = true;
            pressed_ = engine.ui().buttonAt(toPixels(e.button.x, e.button.y));
            input.addTouch({0, Touch::Phase::Began, toPixels(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && !ads.covering()) input.addTouch({0, Touch::Phase::Moved, toPixels(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            pressed_ = nullptr;
            input.addTouch({0, Touch::Phase::Ended, toPixels(e.button.x, e.button.y)});
            break;
        case SDL_KEYDOWN: handleKey(e.key, engine, ads, window); break;
        case SDL_CONTROLLERBUTTONDOWN: handlePadButton(e.cbutton.button, engine, ads); break;
        default: break;
    }
    return true;
}

const Button* DesktopInput::pressed(Engine& engine) const {
    if (!pressed_) return nullptr;
    // The pressed button may have gone away (its panel closed): only a live one counts.
    for (const Button* b : engine.ui().liveButtons())
        if (b == pressed_) return b;
    return nullptr;
}

}  // namespace td
