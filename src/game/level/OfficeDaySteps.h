#pragma once
// What the office conversation days' scripts share besides the director's helpers: the
// binding type of their tables, and putting any character (not only the player) on a marker.
#include "game/level/LevelControl.h"

namespace td::officedays {

using Binding = Ref<GameObject> LevelControl::*;

// `who` takes the marker's position, then its rotation.
inline void placeAt(LevelControl& lc, const Ref<GameObject>& who, const Ref<GameObject>& marker) {
    if (!lc.bound(who) || !lc.bound(marker)) return;
    who->transform().setPosition(marker->transform().position());
    who->transform().setRotation(marker->transform().rotation());
}

}  // namespace td::officedays
