#pragma once
// The aim marker on the `aim` object: the cross in the middle of the walking view. Each frame
// it finds what the active camera sees through the cross (solid colliders within reach) and
// shows that thing's name on its optional label; the door buttons colour the cross itself.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

class AimMarker : public Component {
public:
    float reach = 100.0f;
    Ref<Text> label;  // optional

    // The name of what the cross is on ("" for nothing). A name, not a pointer: the thing may
    // be destroyed between frames.
    const std::string& target() const { return target_; }
    void update() override;
    void onDisable() override { target_.clear(); }

private:
    std::string target_;
};

}  // namespace td
