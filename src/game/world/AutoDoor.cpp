#include "game/world/AutoDoor.h"
#include "platform/NamedStep.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

namespace {
const NamedStep kDoorSound{"LevelControl", "DoorSound"};  // a door opening for the first time
}  // namespace

TD_COMPONENT(doorOpen) { cls.field("opensForPlayer", &AutoDoor::opensForPlayer); }
TD_COMPONENT(doorOpenboss) {
    cls.field("door", &doorOpenboss::door).field("opensForPlayer", &AutoDoor::opensForPlayer);
}
TD_COMPONENT(doorOpenMain) { cls.field("opensForPlayer", &AutoDoor::opensForPlayer); }

namespace {

//                              on `door`  by flags
constexpr DoorKind kParentFlags{false, true};
// Only a kind with onBinding set asks doorBinding(), whose base version returns null, so such a
// class has to override it as doorOpenboss does.
constexpr DoorKind kBindingFlags{true, true};
constexpr DoorKind kParentStates{false, false};

bool opensDoor(const GameObject& body) { return body.tag() == "frontman" || body.tag() == "candidate"; }
// A "frontman" leaving leaves the door open: only candidates close it behind them.
bool closesDoor(const GameObject& body) { return body.tag() == "candidate"; }

}  // namespace

// The player comes and goes as a candidate does: the door opens before her and closes
// behind her.
bool AutoDoor::forPlayer(const GameObject& body) const { return opensForPlayer && body.tag() == "Player"; }

doorOpen::doorOpen() : AutoDoor(kParentFlags) {}
doorOpenboss::doorOpenboss() : AutoDoor(kBindingFlags) {}
doorOpenMain::doorOpenMain() : AutoDoor(kParentStates) {}

// Looked up anew for each move. Without a holder or an animator it warns and returns null, and
// move() then does nothing.
Animator* AutoDoor::doorAnimator() const {
    GameObject* holder = kind_.onBinding ? doorBinding() : object().parent();
    Animator* animator = holder ? holder->get<Animator>() : nullptr;
    if (!animator) engine().warnOnce(this, className() + " on " + object().path() + ": no door animation component");
    return animator;
}

void AutoDoor::move(bool open) const {
    Animator* animator = doorAnimator();
    if (!animator) return;
    if (!kind_.byFlags) {
        animator->play(open ? "Open" : "Close");
    } else if (open) {
        // Both flags are written on every move, so they stay opposite: opening clears what the
        // last closing set.
        animator->setBool("dooropen", true);
        animator->setBool("doorclose", false);
    } else {
        animator->setBool("dooropen", false);
        animator->setBool("doorclose", true);
    }
}

void AutoDoor::onTriggerEnter(GameObject& other) {
    if (!opensDoor(other) && !forPlayer(other)) return;
    move(true);
    if (!dooropen) {
        kDoorSound.callOn(engine());
        dooropen = true;
    }
    log("front in");
}

void AutoDoor::onTriggerExit(GameObject& other) {
    if (!closesDoor(other) && !forPlayer(other)) return;
    move(false);
    log("front Out");
}

}  // namespace td
