/*
 * Draws one random delay at start, adds up frame time against it, and once past it switches the
 * animator off again on every frame.
 */
#include "game/world/RagDoll.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(RagDoll) {}

void RagDoll::start() { time = engine().randomRange(kEarliest, kLatest); }

void RagDoll::update() {
    counter += static_cast<float>(engine().deltaTime());
    if (counter > time)
        if (auto* animator = object().get<Animator>()) animator->setAnimationEnabled(false);
}

}  // namespace td
