// The menu's progression events go to the game's analytics service, as the level director's
// do; without a service (a test scene, the menu started on its own) there is nothing to tell.
#include "game/menu/MenuRequests.h"
#include "platform/Analytics.h"

namespace td::menu {

void progressionStart(Engine& engine, std::string_view name) {
    if (auto* analytics = engine.services().get<Analytics>()) analytics->progression(ProgressionStatus::Start, name);
}

}  // namespace td::menu
