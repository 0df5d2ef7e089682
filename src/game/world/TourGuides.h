#pragma once
// The two guides of day 1's tour (the boss and the designer), whom the tour walkers set idle
// at its stops as they arrive. The level director binds them and names them to the walkers
// through TourGuideHost; without a director there are none.
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace td {

enum class TourGuide { Boss, Designer };

// What the tour asks of the scene's director.
class TourGuideHost {
public:
    virtual GameObject* guide(TourGuide who) const = 0;

protected:
    ~TourGuideHost() = default;
};

GameObject* tourGuide(const Engine& engine, TourGuide who);
// Plays an animation state on one of them; nothing when it or its animator is missing.
void playOnTourGuide(const Engine& engine, TourGuide who, const char* state);

}  // namespace td
