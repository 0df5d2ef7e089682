/*
 * Registers ClosePanel as a step under that name; it deactivates the component's own object.
 */
#include "game/world/PanelCloser.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(PanelCloser) { cls.step("ClosePanel", &PanelCloser::ClosePanel); }

void PanelCloser::ClosePanel() { object().setActive(false); }

}  // namespace td
