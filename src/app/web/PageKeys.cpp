/*
 * Maps the browser's key codes to game keys and keeps the walking keys now held, from which the
 * stick is summed.
 */
#include "app/web/PageKeys.h"

#include <algorithm>

namespace td {

GameKey pageKey(const std::string& code, bool ctrl, bool shift) {
    struct Named {
        const char* code;
        GameKey key;
    };
    static constexpr Named kKeys[] = {
        {"KeyW", GameKey::Up},        {"ArrowUp", GameKey::Up},
        {"KeyS", GameKey::Down},      {"ArrowDown", GameKey::Down},
        {"KeyA", GameKey::Left},      {"ArrowLeft", GameKey::Left},
        {"KeyD", GameKey::Right},     {"ArrowRight", GameKey::Right},
        {"Enter", GameKey::Confirm},  {"NumpadEnter", GameKey::Confirm},
        {"Space", GameKey::Confirm},  {"Escape", GameKey::Back},
        {"F11", GameKey::FullScreen},
    };
    if (code == "Tab") return shift ? GameKey::Previous : GameKey::Next;
    if (ctrl && (code == "Equal" || code == "NumpadAdd")) return GameKey::Bigger;
    if (ctrl && (code == "Minus" || code == "NumpadSubtract")) return GameKey::Smaller;
    if (ctrl && (code == "Digit0" || code == "Numpad0")) return GameKey::ShippedSize;
    // Ctrl and Shift make no difference to these keys.
    for (const Named& k : kKeys)
        if (code == k.code) return k.key;
    return GameKey::None;
}

void PageKeys::down(const std::string& code) {
    // Only keys that push the stick are kept, and each once, since a held key repeats its down
    // event and up() must end it.
    if (walkPush(pageKey(code, false, false)) != Vec2{0.0f} &&
        std::find(held_.begin(), held_.end(), code) == held_.end())
        held_.push_back(code);
}

void PageKeys::up(const std::string& code) { held_.erase(std::remove(held_.begin(), held_.end(), code), held_.end()); }

// W and the up arrow are separate codes, so holding both adds the same push twice; the sum is not
// limited here.
Vec2 PageKeys::stick() const {
    Vec2 push{0.0f};
    for (const std::string& code : held_) push += walkPush(pageKey(code, false, false));
    return push;
}

}  // namespace td
