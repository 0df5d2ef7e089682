#include "game/world/TourGuides.h"

#include "game/level/Day1.h"
#include "game/level/LevelControl.h"
#include "platform/Animator.h"

namespace td {

GameObject* tourGuide(TourGuide who) {
    const LevelControl* director = LevelControl::instance;
    if (!director) return nullptr;
    return (*director)[who == TourGuide::Boss ? day1::kDay.bossGuide : day1::kDay.designerGuide].get();
}

void playOnTourGuide(TourGuide who, const char* state) {
    if (GameObject* character = tourGuide(who))
        if (auto* animator = character->get<Animator>()) animator->play(state);
}

}  // namespace td
