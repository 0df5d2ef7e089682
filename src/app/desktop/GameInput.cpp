#include "app/desktop/GameInput.h"

#include <algorithm>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/WindowSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

Vec2 walkPush(GameKey key) {
    switch (key) {
        case GameKey::Up:
            return {0, 1};
        case GameKey::Down:
            return {0, -1};
        case GameKey::Left:
            return {-1, 0};
        case GameKey::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

// Shown and on top: under the pause menu (or any panel over it) the walking keys are the
// menu's, as a finger there would press the panel, not the stick.
bool walkingControlsShown(Engine& engine) {
    GameObject* joystick = engine.find("joystick");
    if (!joystick || !joystick->live()) return false;
    const GameObject* top = engine.ui().widgetAt(engine.ui().screenRect(*joystick).center());
    for (; top; top = top->parent())
        if (top == joystick) return true;
    return false;
}

// Does nothing when the ad is not closable or has no close callback set.
void closeAd(AdOverlay& ads) {
    if (ads.closable && ads.closeFullscreen) ads.closeFullscreen();
}

bool GameInput::isDown(int finger) const {
    return std::find(fingers_.begin(), fingers_.end(), finger) != fingers_.end();
}

void GameInput::fingerDown(int finger, Vec2 at, Engine& engine, AdOverlay& ads) {
    navigator_.hide();
    if (ads.covering()) {
        // A full-screen ad takes every tap; only its close button does something.
        if (adCloseHit(ads, engine.input().screenSize, at) && ads.closeFullscreen) ads.closeFullscreen();
        return;
    }
    // A second down for a tracked finger would begin the same touch twice.
    if (isDown(finger)) return;
    fingers_.push_back(finger);
    // One press is remembered at a time: a later finger on a button takes it over, one landing
    // elsewhere, such as on the stick, leaves it alone.
    if (const Button* b = engine.ui().buttonAt(at)) pressed_ = b, pressedBy_ = finger;
    engine.input().addTouch({finger, Touch::Phase::Began, at});
}

void GameInput::fingerMoved(int finger, Vec2 at, Engine& engine, AdOverlay& ads) {
    if (isDown(finger) && !ads.covering()) engine.input().addTouch({finger, Touch::Phase::Moved, at});
}

// Takes no ad into account: a finger that came down before an ad opened still gets its Ended, or
// the game would think it held.
void GameInput::fingerUp(int finger, Vec2 at, Engine& engine) {
    if (!isDown(finger)) return;
    fingers_.erase(std::find(fingers_.begin(), fingers_.end(), finger));
    if (finger == pressedBy_) pressed_ = nullptr, pressedBy_ = -1;
    engine.input().addTouch({finger, Touch::Phase::Ended, at});
}

bool GameInput::keyDown(GameKey key, bool repeat, Engine& engine, AdOverlay& ads) {
    if (ads.covering() && (key == GameKey::Back || key == GameKey::Confirm)) {
        if (!repeat) closeAd(ads);
        return false;
    }
    if (const Vec2 push = walkPush(key); push != Vec2{0.0f}) {
        if (!walkingControlsShown(engine)) navigator_.move(engine, Vec2{push.x, -push.y});
        return false;
    }
    if (key == GameKey::Next || key == GameKey::Previous) {
        navigator_.cycle(engine, key == GameKey::Next ? 1 : -1);
        return false;
    }
    if (repeat) return false;  // a held key confirms, goes back or toggles once
    switch (key) {
        case GameKey::FullScreen:
            return true;
        case GameKey::Back:
            navigator_.back(engine);
            break;
        case GameKey::Confirm:
            navigator_.confirm(engine);
            break;
        case GameKey::Bigger:
            textScale_ = nextTextScale(textScale_, 1);
            break;
        case GameKey::Smaller:
            textScale_ = nextTextScale(textScale_, -1);
            break;
        case GameKey::ShippedSize:
            textScale_ = nextTextScale(textScale_, 0);
            break;
        default:
            break;
    }
    return false;
}

void GameInput::setStick(Vec2 push, Engine& engine) {
    Vec2 v = glm::clamp(push, Vec2{-1.0f}, Vec2{1.0f});
    // Two keys at once give {1, 1}, length 1.41, which becomes about {0.71, 0.71}.
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    // Only a change is written, so a scripted stick hold is not overwritten by idle keys.
    if (v != stick_) engine.input().setExternalStick(v);
    stick_ = v;
}

// pressed_ is only compared, never read through, since the button it points at may be gone.
const Button* GameInput::pressed(Engine& engine) const {
    if (!pressed_) return nullptr;
    // The pressed button may have gone away (its panel closed): only a live one counts.
    for (const Button* b : engine.ui().liveButtons())
        if (b == pressed_) return b;
    return nullptr;
}

}  // namespace td
