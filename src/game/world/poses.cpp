/*
 * Settles the pose once at start, replacing values out of range, and hands it to the animator as
 * an integer.
 */
#include "game/world/poses.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(poses) { cls.field("pose", &poses::pose); }

void poses::start() {
    if (pose <= 0) pose = engine().randomRange(kFirstRandom, kLastRandom);
    // A pose drawn above already fits, so this catches scene values over 12.
    if (pose > kLastPose) pose = engine().randomRange(kFirstRandom, kLastRandom);
    if (auto* animator = object().get<Animator>()) animator->setInteger("pose", pose);
}

}  // namespace td
