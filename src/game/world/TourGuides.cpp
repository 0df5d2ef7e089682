/*
 * Looks the guide up through the director on each call and keeps no pointer, so a call without a
 * director does nothing.
 */
#include "game/world/TourGuides.h"

#include "game/level/LevelControl.h"
#include "platform/Animator.h"

namespace td {

GameObject* tourGuide(TourGuide who) {
    const LevelControl* director = LevelControl::instance;
    if (!director) return nullptr;
    // Anything but Boss selects the designer.
    return who == TourGuide::Boss ? director->boss.get() : director->designer.get();
}

void playOnTourGuide(TourGuide who, const char* state) {
    if (GameObject* character = tourGuide(who))
        if (auto* animator = character->get<Animator>()) animator->play(state);
}

}  // namespace td
