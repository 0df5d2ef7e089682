/*
 * Makes the two idle settings available to scene data by name.
 */
#include "platform/IdleMotion.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(IdleMotion) { cls.field("typing", &IdleMotion::typing).field("turn", &IdleMotion::turn); }

}  // namespace td
