#include "game/world/FlyingAiGeneric.h"

#include "platform/Animator.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(FlyingAiGeneric) {
    describeWalkerFields(cls);
    cls.field("sitting", &FlyingAiGeneric::sitting).step("InvokeAfterOne", &FlyingAiGeneric::InvokeAfterOne);
}

void FlyingAiGeneric::onEnable() {
    restartWalk();
    if (!sitting) return;
    if (auto* animator = object().get<Animator>()) {
        // Undoes the flags that sitDown() left from an earlier walk.
        animator->setBool("sit", false);
        animator->setBool("walk", true);
    }
}

void FlyingAiGeneric::StopFollowPlayer() {
    if (!measureDistance()) return;
    if (!(lastDistance() <= kArrivalRadius)) return steerTowardMeasured();
    ++pointer;
    if (pointer == waypointCount() - 1) {
        if (sitting) sitDown();
        setEnabled(false);
        // Seated is where it stays: this frame's step would turn it toward the seat it is on
        // and walk it forward, off the chair (at a low frame rate by a whole stride).
        if (sitting) return;
    }
    steerToward(pointer);
}

void FlyingAiGeneric::sitDown() {
    // Without a seat the character sits down where it stands.
    if (GameObject* seat = waypoint(pointer)) {
        object().transform().setRotation(seat->transform().rotation());
        object().transform().setPosition(seat->transform().position());
    }
    if (auto* animator = object().get<Animator>()) {
        animator->setBool("sit", true);
        animator->setBool("walk", false);
        animator->play("Sit");
    }
}

}  // namespace td
