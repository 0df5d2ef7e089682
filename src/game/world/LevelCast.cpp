/*
 * Looks the director up on every call and keeps no pointer of its own, so callers get whichever
 * director is current and should not expect a non-null character.
 */
#include "game/world/LevelCast.h"

#include "game/level/LevelControl.h"
#include "platform/Animator.h"

namespace td {

GameObject* levelCharacter(LevelCharacter who) {
    const LevelControl* director = LevelControl::instance;
    if (!director) return nullptr;
    return who == LevelCharacter::Boss ? director->boss.get() : director->designer.get();
}

void playOnLevelCharacter(LevelCharacter who, const char* state) {
    if (GameObject* character = levelCharacter(who))
        if (auto* animator = character->get<Animator>()) animator->play(state);
}

}  // namespace td
