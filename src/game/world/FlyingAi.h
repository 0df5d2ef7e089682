#pragma once
// The day-1 tour walker: the boss and the designer walking from department to department
// with footsteps. A `lastPost` walker (the designer) walks to the very last waypoint; a
// `secondLastpos` walker (the boss) stops at the second-to-last one and hands the camera to
// the level director on the way.
#include "game/world/WaypointWalker.h"
#include "platform/AudioSource.h"

namespace td {

class FlyingAi : public WaypointWalker {
public:
    bool lastPost = false;
    bool secondLastpos = false;
    bool functionon = false;  // at the end, also move the tour camera on
    Ref<AudioSource> walking;

    void onEnable() override;
    void update() override { StopFollowPlayer(); }
    // The movement of one frame.
    void StopFollowPlayer();

private:
    void advanceLastPost(int count);
    void advanceSecondLast(int count);
    void playWalking(bool on);
};

}  // namespace td
