/*
 * Follows one finger at a time and turns its position into the input's on-screen stick. finger_
 * holds the id of that touch, or -1 when none is held; update claims it, drag feeds it to the
 * input, and release or a re-centring gives it up. start must run before the knob is moved, since
 * placeKnob offsets it from the rest position saved there.
 */
#include "game/world/Joystick.h"

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

TD_COMPONENT(Joystick) { cls.field("knob", &Joystick::knob); }

void Joystick::start() {
    // Remembers the present count, so that earlier re-centrings are not taken for new ones.
    recenters_ = engine().input().recenterCount();
    if (knob)
        if (auto* r = knob->get<Rect>()) {
            knobMin_ = r->offsetMin();
            knobMax_ = r->offsetMax();
        }
}

void Joystick::update() {
    Input& input = engine().input();
    // Handled before the touches, so a finger that goes down in this same frame can still take
    // hold.
    if (input.recenterCount() != recenters_) {  // the game re-centred it: the finger lets go
        recenters_ = input.recenterCount();
        finger_ = -1;
        placeKnob(Vec2{0.0f});
    }
    const ScreenRect area = engine().ui().screenRect(object());
    for (const Touch& t : input.touches()) {
        // Only a touch that begins inside takes hold; one that slides in from outside is ignored.
        // Once held, the finger may leave the area and still steer.
        if (finger_ < 0 && t.phase == Touch::Phase::Began && area.contains(t.position)) finger_ = t.id;
        if (t.id != finger_) continue;
        if (t.phase == Touch::Phase::Ended)
            release();
        else
            drag(t.position);
    }
}

void Joystick::drag(Vec2 screenPoint) {
    const ScreenRect area = engine().ui().screenRect(object());
    const float reach = area.size().x * 0.5f;
    if (reach <= 0.0f) return;
    // On a widget 200 pixels wide, a finger 50 right of and 50 above the centre gives (0.5, -0.5),
    // then (0.5, 0.5) after the flip.
    Vec2 stick = (screenPoint - area.center()) / reach;
    stick.y = -stick.y;  // screen pixels grow downward; the stick's forward is up
    engine().input().setOnScreenStick(stick, true);
    // Read back from the input, so the knob shows the stick as the input reports it, not the raw
    // finger offset.
    placeKnob(engine().input().stick());
}

void Joystick::release() {
    // Without a held finger nothing is reset, so disabling an idle widget leaves the input's stick
    // alone.
    if (finger_ < 0) return;
    finger_ = -1;
    engine().input().setOnScreenStick(Vec2{0.0f}, false);
    placeKnob(Vec2{0.0f});
}

void Joystick::placeKnob(Vec2 stick) {
    if (!knob) return;
    auto* r = knob->get<Rect>();
    auto* own = object().get<Rect>();
    if (!r || !own) return;
    const Vec2 travel = stick * ((own->offsetMax().x - own->offsetMin().x) * 0.5f);
    r->setOffsets(knobMin_ + travel, knobMax_ + travel);
}

}  // namespace td
