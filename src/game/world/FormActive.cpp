/*
 * Registers the component and exposes its two object references as named fields.
 */
#include "game/world/FormActive.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(FormActive) {
    cls.field("formToactive", &FormActive::formToactive).field("writingAnim", &FormActive::writingAnim);
}

}  // namespace td
