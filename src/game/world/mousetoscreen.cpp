/*
 * Each frame casts a ray through the aiming cross and, from what it hits, sets the cross's colour,
 * the remembered door and the two buttons. The button steps work on that remembered door and write
 * its open flag, which the next frame's update reads to swap the buttons.
 */
#include "game/world/mousetoscreen.h"

#include "game/world/doorButtons.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

TD_COMPONENT(mousetoscreen) {
    cls.field("cammain", &mousetoscreen::cammain)
        .field("aimImg", &mousetoscreen::aimImg)
        .field("IgnoreMe", &mousetoscreen::IgnoreMe)
        .field("dooropenBtn", &mousetoscreen::dooropenBtn)
        .field("doorcloseBtn", &mousetoscreen::doorcloseBtn)
        .field("doorObj", &mousetoscreen::doorObj)
        .step("DoorOpen", &mousetoscreen::DoorOpen)
        .step("DoorClose", &mousetoscreen::DoorClose);
}

namespace {
constexpr Vec4 kOnDoor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Vec4 kOffDoor{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void mousetoscreen::tintCross(Vec4 color) {
    if (auto* image = aimImg->get<Image>()) image->color = color;
}

void mousetoscreen::update() {
    if (!bound(cammain) || !bound(aimImg)) return;
    const Vec2 crossAt = engine().ui().screenRect(*aimImg).center();
    const Ray ray = cammain->screenPointToRay(crossAt, engine().input().screenSize);
    RaycastHit hit;
    // When the ray hits nothing in range, the cross and the buttons keep the state of the last
    // hit. The mask is inverted because IgnoreMe lists the layers to leave out.
    if (!engine().physics().raycast(ray, kAimRange, ~IgnoreMe.bits, hit)) return;

    GameObject& target = hit.collider->object();
    if (target.tag() == "door") {
        tintCross(kOnDoor);
        // The door stays remembered after the cross moves off it, so a button step still has a
        // door to act on.
        doorObj = &target;
        auto* state = target.get<doorButtons>();
        // A door without a doorButtons component counts as closed and is offered the open button.
        const bool open = state && state->doorOpen;
        activate(doorcloseBtn, open);
        activate(dooropenBtn, !open);
    } else {
        tintCross(kOffDoor);
        activate(dooropenBtn, false);
        activate(doorcloseBtn, false);
    }
}

void mousetoscreen::DoorOpen() { setDoor(true); }

void mousetoscreen::DoorClose() { setDoor(false); }

void mousetoscreen::setDoor(bool open) {
    if (!bound(doorObj)) return;  // no door aimed at yet
    if (auto* animator = doorObj->get<Animator>()) {
        // Opening raises "dooropen" first, closing raises "doorclose" first.
        animator->setBool(open ? "dooropen" : "doorclose", true);
        animator->setBool(open ? "doorclose" : "dooropen", false);
    }
    // The flag is written even when the door has no animator, so the buttons still change over.
    if (auto* state = doorObj->get<doorButtons>()) state->doorOpen = open;
}

}  // namespace td
