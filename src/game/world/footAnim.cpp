/*
 * A repeating call starts a separate routine for each pass, so passes run side by side on the same
 * children.
 */
#include "game/world/footAnim.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(footAnim) { cls.step("ArrowAgain", &footAnim::ArrowAgain); }

void footAnim::start() { repeat(&footAnim::ArrowAgain, 0.0, kPassInterval); }

void footAnim::onDisable() { cancelScheduled(&footAnim::ArrowAgain); }

void footAnim::ArrowAgain() { startRoutine(onePass()); }

Routine footAnim::onePass() {
    // The count and the child are read afresh after each wait, since the children may have changed
    // meanwhile.
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        co_await waitReal(kPieceDelay);
        if (GameObject* piece = object().child(i)) piece->setActive(true);
    }
    // With four pieces a pass takes 4 x 0.5 + 6.5 = 8.5 s.
    co_await waitReal(kShowFor);
    for (const auto& piece : object().children()) piece->setActive(false);
}

}  // namespace td
