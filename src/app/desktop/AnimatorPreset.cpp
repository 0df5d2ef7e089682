/*
 * Applies the preset once, in start, to the Animator on the same object; without one it logs the
 * object's path and changes nothing.
 */
#include "app/desktop/AnimatorPreset.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(AnimatorPreset) {
    cls.field("flags", &AnimatorPreset::flags)
        .field("pose", &AnimatorPreset::pose)
        .field("limp", &AnimatorPreset::limp);
}

void AnimatorPreset::start() {
    Animator* animator = object().get<Animator>();
    if (!animator) {
        log("AnimatorPreset on " + object().path() + ": the object has no Animator");
        return;
    }
    // Flags are only switched on; those not listed keep their values, whereas the pose is written
    // even when it is 0.
    for (const std::string& flag : flags) animator->setBool(flag, true);
    animator->setInteger("pose", pose);
    if (limp) animator->setAnimationEnabled(false);
}

}  // namespace td
