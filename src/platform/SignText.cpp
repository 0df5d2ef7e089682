/*
 * Registers SignText with its two fields under their own names.
 */
#include "platform/SignText.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(SignText) { cls.field("textId", &SignText::textId).field("color", &SignText::color); }

}  // namespace td
