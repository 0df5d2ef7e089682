/*
 * Registers the door's open flag as a field named doorOpen.
 */
#include "game/world/doorButtons.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(doorButtons) { cls.field("doorOpen", &doorButtons::doorOpen); }

}  // namespace td
