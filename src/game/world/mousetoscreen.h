#pragma once
// The door buttons: a ray from the aiming camera through the aiming cross. On a door the cross
// turns green and offers the button that fits the door's state; on anything else it turns red
// and offers neither. The buttons call DoorOpen / DoorClose on the door aimed at last.
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class mousetoscreen : public Component {
public:
    static constexpr float kAimRange = 100.0f;

    Ref<Camera> cammain;
    Ref<GameObject> aimImg;
    LayerMask IgnoreMe;
    Ref<GameObject> dooropenBtn, doorcloseBtn;
    Ref<GameObject> doorObj;  // the door aimed at last

    void update() override;
    void DoorOpen();
    void DoorClose();

private:
    void setDoor(bool open);
    void tintCross(Vec4 color);
};

}  // namespace td
