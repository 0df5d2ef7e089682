#pragma once
// The walker of every character but the day-1 tour: candidates walking in, employees walking
// to their desks. It stops at the second-to-last waypoint; a `sitting` character is then put
// onto the last waypoint (its seat) and sits down.
#include "game/world/WaypointWalker.h"

namespace td {

class FlyingAiGeneric : public WaypointWalker {
public:
    bool sitting = false;

    void onEnable() override;
    void update() override { StopFollowPlayer(); }
    // The movement of one frame.
    void StopFollowPlayer();

private:
    void sitDown();
};

}  // namespace td
