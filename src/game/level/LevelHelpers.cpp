// Small helpers that every day file of the level director uses.
#include "game/level/LevelControl.h"

#include "platform/Engine.h"
#include "platform/Store.h"

namespace td {

void LevelControl::animBool(const Ref<GameObject>& who, const char* flag, bool value) {
    if (!bound(who)) return;
    if (auto* a = who->get<Animator>())
        a->setBool(flag, value);
    else
        engine().warnOnce(this, std::string(who.field) + " has no animation component");
}

void LevelControl::animPlay(const Ref<GameObject>& who, const char* state) {
    if (!bound(who)) return;
    if (auto* a = who->get<Animator>())
        a->play(state);
    else
        engine().warnOnce(this, std::string(who.field) + " has no animation component");
}

void LevelControl::walkingControls(bool on) {
    activate(walkPlayerControl, on);
    activate(aim, on);
    activate(joystick, on);
}

void LevelControl::placePlayerAt(const Ref<GameObject>& marker) {
    if (!bound(player) || !bound(marker)) return;
    player->transform().setPosition(marker->transform().position());
    player->transform().setRotation(marker->transform().rotation());
}

int LevelControl::levelNo() const {
    const Store* store = engine().store();
    const int raw = store ? store->getInt("levelNo", 0) : 0;
    return raw < 0 ? 0 : raw >= kDays ? kDays - 1 : raw;
}

}  // namespace td
