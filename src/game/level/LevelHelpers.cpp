// Small helpers that every day file of the level director uses.
#include "game/level/LevelControl.h"

#include "game/world/FadeVeil.h"
#include "game/world/WaypointWalker.h"
#include "platform/Engine.h"
#include "platform/Store.h"

namespace td {

// Wraps the moves that day scripts repeat: animations, handing over control, placing the player,
// fades, captions and walks. Helpers that reach through a reference test bound first and return
// without acting when it fails. A bound object that lacks its animation or walker component is
// reported through warnOnce, and the script carries on.
void LevelControl::animBool(const Ref<GameObject>& who, const char* flag, bool value) {
    if (!bound(who)) return;
    if (auto* a = who->get<Animator>())
        a->setBool(flag, value);
    else
        engine().warnOnce(this, std::string(who.field) + " has no animation component");
}

void LevelControl::animPlay(const Ref<GameObject>& who, const char* state) {
    if (!bound(who)) return;
    if (auto* a = who->get<Animator>())
        a->play(state);
    else
        engine().warnOnce(this, std::string(who.field) + " has no animation component");
}

void LevelControl::walkingControls(bool on) {
    // Switching the controls off leaves the player object as it is; showStandIn is what takes it
    // down.
    if (on) activate(player, true);
    activate(walkPlayerControl, on);
    activate(aim, on);
    activate(joystick, on);
}

void LevelControl::showStandIn(const Ref<GameObject>& standIn) {
    activate(standIn, true);
    activate(player, false);
}

void LevelControl::recenterJoystick() { engine().input().recenterStick(); }

void LevelControl::placePlayerAt(const Ref<GameObject>& marker) {
    if (!bound(player) || !bound(marker)) return;
    player->transform().setPosition(marker->transform().position());
    player->transform().setRotation(marker->transform().rotation());
}

int LevelControl::levelNo() const { return saved::read(engine().store(), saved::levelNo); }

void LevelControl::fadeThrough(FadeVeil::Kind kind) {
    // The veil gets its kind and length before fadeIn is activated, so that they apply to the
    // showing that follows. FadeFalse is scheduled after the same kFadeSeconds.
    if (bound(fadeIn))
        if (auto* veil = fadeIn->get<FadeVeil>()) veil->nextShowing(kind, kFadeSeconds);
    activate(fadeIn, true);
    schedule(&LevelControl::FadeFalse, kFadeSeconds);
}

void LevelControl::showCaption(const Ref<GameObject>& card) {
    activate(card, true);
    activate(bgTxt, true);
}

void LevelControl::hideCaption(const Ref<GameObject>& card) {
    activate(card, false);
    // The cards share bgTxt, so hiding one card also takes it from another that is still showing.
    activate(bgTxt, false);
}

namespace {
WaypointWalker* walkerOf(LevelControl& lc, const Ref<GameObject>& who) {
    if (!lc.bound(who)) return nullptr;
    if (auto* w = who->get<WaypointWalker>()) return w;
    lc.engine().warnOnce(&lc, std::string(who.field) + " has no walker");
    return nullptr;
}
}  // namespace

void LevelControl::walkPath(const Ref<GameObject>& who, GameObject* path) {
    WaypointWalker* walker = walkerOf(*this, who);
    if (!walker || !path) return;
    // Set before the walker starts, because both branches below begin from the path it holds.
    walker->WayPoints = path;
    if (walker->enabled())
        walker->walkFromStart();  // already walking: the new path from its first waypoint
    else
        walker->setEnabled(true);  // starting to run puts it on the start waypoint
}

void LevelControl::walkPath(const Ref<GameObject>& who, const Ref<GameObject>& path) {
    if (bound(path)) walkPath(who, path.get());
}

// WayPoints is left alone here, so the walker keeps whichever path it last held.
void LevelControl::walkOn(const Ref<GameObject>& who) {
    if (WaypointWalker* walker = walkerOf(*this, who)) walker->setEnabled(true);
}

}  // namespace td
