#pragma once
// The level director's characters that the world's controllers touch (the day-1 boss and
// designer), read through the director's instance. Null when there is no director.
#include "platform/GameObject.h"

namespace td {

enum class LevelCharacter { Boss, Designer };
GameObject* levelCharacter(LevelCharacter who);
// Plays an animation state on one of them; nothing when it or its animator is missing.
void playOnLevelCharacter(LevelCharacter who, const char* state);

}  // namespace td
