/*
 * Looks up a character's WaypointWalker and either enables it or replaces its path, warning and
 * doing nothing more when the reference is unbound or has no walker.
 */
#include "game/level/Walkers.h"

#include "game/level/LevelControl.h"
#include "game/world/WaypointWalker.h"
#include "platform/Engine.h"

namespace td {

namespace {
WaypointWalker* walkerOf(LevelControl& lc, const Ref<GameObject>& who) {
    if (!who) {
        lc.engine().warnOnce(&lc, std::string(who.field) + " is not bound");
        return nullptr;
    }
    if (auto* w = who->get<WaypointWalker>()) return w;
    lc.engine().warnOnce(&lc, std::string(who.field) + " has no walker");
    return nullptr;
}
}  // namespace

void enableWalker(LevelControl& lc, const Ref<GameObject>& who) {
    if (WaypointWalker* w = walkerOf(lc, who)) w->setEnabled(true);
}

// Only swaps the path and leaves the enabled state alone, so call it before enableWalker; a null
// path keeps the old one.
void giveWalkerPath(LevelControl& lc, const Ref<GameObject>& who, GameObject* path) {
    if (WaypointWalker* w = walkerOf(lc, who); w && path) w->WayPoints = path;
}

}  // namespace td
