#include "app/desktop/DesktopInput.h"

#include "app/desktop/AdOverlay.h"
#include "platform/Engine.h"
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

bool isStickKey(SDL_Scancode key) {
    for (const StickKey& k : kStickKeys)
        if (k.key == key) return true;
    return false;
}

}  // namespace

void DesktopInput::updateStick(Engine& engine) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Vec2 v{0.0f};
    for (const StickKey& k : kStickKeys)
        if (keys[k.key]) v += k.push;
    v = glm::clamp(v, Vec2{-1.0f}, Vec2{1.0f});
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    // Only a change is written, so a scripted stick hold is not overwritten by idle keys.
    if (v != keyStick_) engine.input().setExternalStick(v);
    keyStick_ = v;
}

bool DesktopInput::handle(const SDL_Event& e, Engine& engine, AdOverlay& ads, SDL_Window* window) {
    Input& input = engine.input();
    const Vec2 screen = input.screenSize;
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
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
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE && ads.covering()) {
                // A phone's back key: closes the ad when its close button is up.
                if (ads.closable && ads.closeFullscreen) ads.closeFullscreen();
            } else if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
                if (Button* pause = engine.ui().findButton("pauseBtn")) engine.ui().tap(*pause);
            } else if (isStickKey(e.key.keysym.scancode)) {
                updateStick(engine);
            }
            break;
        case SDL_KEYUP:
            if (isStickKey(e.key.keysym.scancode)) updateStick(engine);
            break;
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
