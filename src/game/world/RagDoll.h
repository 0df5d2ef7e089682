#pragma once
// A character that goes limp at a random moment 1-4 s after it starts: its animation is
// switched off and it is left to its physics.
#include "platform/Component.h"

namespace td {

class RagDoll : public Component {
public:
    static constexpr float kEarliest = 1.0f, kLatest = 4.0f;
    void start() override;
    void update() override;
    float limpAt() const { return time; }

private:
    float time = 0.0f;
    float counter = 0.0f;
};

}  // namespace td
