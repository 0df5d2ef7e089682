#pragma once
// Small pieces the office conversation days' scripts share: taking a caption down again and
// putting any character on a marker.
#include "game/level/LevelControl.h"

namespace td::officedays {

using Binding = Ref<GameObject> LevelControl::*;

// The caption and its backdrop, down together (showCaption put them up together).
inline void hideCaption(LevelControl& lc, const Ref<GameObject>& card) {
    lc.activate(card, false);
    lc.activate(lc.bgTxt, false);
}

// `who` takes the marker's position, then its rotation.
inline void placeAt(LevelControl& lc, const Ref<GameObject>& who, const Ref<GameObject>& marker) {
    if (!lc.bound(who) || !lc.bound(marker)) return;
    who->transform().setPosition(marker->transform().position());
    who->transform().setRotation(marker->transform().rotation());
}

}  // namespace td::officedays
