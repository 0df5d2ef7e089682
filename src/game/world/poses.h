#pragma once
// A figure whose pose is chosen when it starts: the scene's pose 1-12, or a random one of
// 1-11 for 0 or less and for 13 or more.
#include "platform/Component.h"

namespace td {

class poses : public Component {
public:
    static constexpr int kFirstRandom = 1, kLastRandom = 11, kLastPose = 12;
    int pose = 0;
    void start() override;
};

}  // namespace td
