#pragma once
// The two guides of day 1's tour (the boss and the designer), whom the tour walkers set idle
// at its stops as they arrive; read through the director's instance, null without one.
#include "platform/GameObject.h"

namespace td {

enum class TourGuide { Boss, Designer };
GameObject* tourGuide(TourGuide who);
// Plays an animation state on one of them; nothing when it or its animator is missing.
void playOnTourGuide(TourGuide who, const char* state);

}  // namespace td
