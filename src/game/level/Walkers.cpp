#include "game/level/Walkers.h"

#include "game/level/LevelControl.h"
#include "platform/Engine.h"

#if __has_include("game/world/FlyingAi.h")
#include "game/world/FlyingAi.h"
#define TD_HAVE_WALKERS 1
#endif

namespace td {

namespace {
// The day-1 guides walk with the tour walker, everyone else with the generic one.
Component* walkerOf(LevelControl& lc, const Ref<GameObject>& who) {
    if (!who) {
        lc.engine().warnOnce(&lc, std::string(who.field) + " is not bound");
        return nullptr;
    }
    for (const char* cls : {"FlyingAi", "FlyingAiGeneric"})
        if (Component* c = who->component(cls)) return c;
    lc.engine().warnOnce(&lc, std::string(who.field) + " has no walker");
    return nullptr;
}
}  // namespace

void enableWalker(LevelControl& lc, const Ref<GameObject>& who) {
    if (Component* w = walkerOf(lc, who)) w->setEnabled(true);
}

void giveWalkerPath(LevelControl& lc, const Ref<GameObject>& who, GameObject* path) {
    Component* w = walkerOf(lc, who);
    if (!w || !path) return;
#ifdef TD_HAVE_WALKERS
    if (auto* a = dynamic_cast<FlyingAi*>(w)) a->WayPoints = path;
    if (auto* g = dynamic_cast<FlyingAiGeneric*>(w)) g->WayPoints = path;
#else
    lc.engine().warnOnce(&lc, "this build has no waypoint walkers");
#endif
}

}  // namespace td
