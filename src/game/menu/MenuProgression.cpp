// The menu's progression events. The analytics service's interface is not in this tree yet:
// until it is, the event goes to the trace as the service records it, so a run shows what the
// menu reported. Swapping in the service is this one function.
#include "game/menu/MenuRequests.h"

namespace td::menu {

void progressionStart(Engine& engine, std::string_view name) {
    engine.trace().event("analytics").str("op", "progression").str("status", "start").str("names", name);
}

}  // namespace td::menu
