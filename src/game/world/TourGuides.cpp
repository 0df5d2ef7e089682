/*
 * Finds a guide by asking the scene's level director on every call and keeps no pointer; when no
 * director serves as TourGuideHost the answer is null and playing does nothing.
 */
#include "game/world/TourGuides.h"

#include "game/state/LevelDirector.h"
#include "platform/Animator.h"

namespace td {

GameObject* tourGuide(const Engine& engine, TourGuide who) {
    const TourGuideHost* director = levelDirectorAs<TourGuideHost>(engine);
    return director ? director->guide(who) : nullptr;
}

void playOnTourGuide(const Engine& engine, TourGuide who, const char* state) {
    if (GameObject* character = tourGuide(engine, who))
        if (auto* animator = character->get<Animator>()) animator->play(state);
}

}  // namespace td
