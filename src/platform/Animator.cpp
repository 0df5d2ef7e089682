/*
 * Holds an animation's flags, integers and current state as plain data, and writes an `anim` trace
 * event as they are set. Flags and integers sit in small lists searched by name, and reading a
 * name that was never set gives false or 0.
 */
#include "platform/Animator.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(Animator) { cls.field("state", &Animator::initialState).field("rig", &Animator::rig); }

void Animator::awake() {
    // A state played before this hook ran is kept; the initial state leaves stateSince_ at 0.
    if (state_.empty()) state_ = initialState;
}

void Animator::setBool(std::string_view name, bool value) {
    engine()
        .trace()
        .event("anim")
        .str("obj", object().name())
        .str("op", "bool")
        .str("name", name)
        .boolean("value", value);
    for (auto& [k, v] : bools_)
        if (k == name) {
            v = value;
            return;
        }
    // The first use of a name adds it, copied because the view may not outlive the call.
    bools_.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    for (const auto& [k, v] : bools_)
        if (k == name) return v;
    return false;
}

void Animator::setInteger(std::string_view name, int value) {
    engine()
        .trace()
        .event("anim")
        .str("obj", object().name())
        .str("op", "int")
        .str("name", name)
        .integer("value", value);
    for (auto& [k, v] : ints_)
        if (k == name) {
            v = value;
            return;
        }
    ints_.emplace_back(std::string(name), value);
}

int Animator::getInteger(std::string_view name) const {
    for (const auto& [k, v] : ints_)
        if (k == name) return v;
    return 0;
}

void Animator::play(std::string_view state) {
    engine().trace().event("anim").str("obj", object().name()).str("op", "play").str("name", state);
    state_ = state;
    // Playing the current state again also restarts its time.
    stateSince_ = engine().clock().gameTime;
}

void Animator::setAnimationEnabled(bool on) {
    // Compared before the flag is set, so only a real change is traced, whereas setBool traces
    // repeats too.
    if (enabled() != on)
        engine()
            .trace()
            .event("anim")
            .str("obj", object().name())
            .str("op", "enabled")
            .str("name", "enabled")
            .boolean("value", on);
    setEnabled(on);
}

}  // namespace td
