/*
 * Registers Room's two box corners as fields a scene can set.
 */
#include "platform/Room.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(Room) { cls.field("min", &Room::min).field("max", &Room::max); }

}  // namespace td
