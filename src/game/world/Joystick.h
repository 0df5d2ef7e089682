#pragma once
// The on-screen joystick, a widget on the `joystick` object: a finger that touches down inside
// its rectangle drags the stick (its offset from the centre over half the widget's width,
// screen up = forward); lifting the finger, hiding the widget or the game re-centring the
// stick puts it back to rest. Keys on the desktop feed the same stick from outside.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace td {

class Joystick : public Component {
public:
    Ref<GameObject> knob;  // optional: the thumb drawn at the stick's position

    void start() override;
    void update() override;
    void onDisable() override { release(); }

private:
    void drag(Vec2 screenPoint);
    void release();
    void placeKnob(Vec2 stick);

    int finger_ = -1;
    int recenters_ = 0;
    Vec2 knobMin_{0.0f}, knobMax_{0.0f};
};

}  // namespace td
