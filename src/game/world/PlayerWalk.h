#pragma once
// The player's walking control, on the `walkPlayerControl` object: while it runs, the stick
// walks `player` across the floor at a walking pace, turning the character toward where it
// walks. Walls and desks stop it as a circle on the floor, and it slides along them. With the
// stick at rest, the control hidden, the on-screen `joystick` hidden or the game paused, the
// character stands: a day that holds her still takes the joystick away and keeps the control,
// and no key, pad or script may walk her then either.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class PlayerWalk : public Component {
public:
    static constexpr float kDeadZone = 0.05f;

    Ref<GameObject> player;
    Ref<GameObject> joystick;  // optional: the on-screen stick; while it is hidden nothing walks
    float speed = 3.5f;        // units per second at full stick
    float radius = 0.35f;      // the character's circle on the floor
    float turnRate = 10.0f;    // fraction of the remaining turn closed per second

    // Whether the stick walks her now: the control runs and its on-screen stick is shown.
    bool takesTheStick() const { return running() && (!joystick || joystick->live()); }

    void update() override;
    void onDisable() override { setWalking(false); }

private:
    void setWalking(bool on);
    bool walking_ = false;
};

}  // namespace td
