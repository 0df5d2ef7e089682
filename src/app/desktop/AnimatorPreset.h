#pragma once
// Sets an Animator's flags, pose and switch from scene data when the object starts, so a
// test scene can show people talking, clapping or limp without the game's controllers.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace td {

class AnimatorPreset final : public Component {
public:
    std::vector<std::string> flags;  // booleans set on: talk, writing, clapping, sit, walk, ...
    int pose = 0;
    bool limp = false;  // switches the Animator off, as the rag doll does

    void start() override;
};

}  // namespace td
