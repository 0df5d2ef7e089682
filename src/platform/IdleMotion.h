#pragma once
// How a person who is only scenery (a coworker at a desk) passes the time, drawn by the
// front-end: bursts of typing, and now and then a turn of the chair by up to `turn` degrees
// towards a neighbour, the rhythm different for each person. Data only: the game never reads
// it, so coworkers change nothing a run records.
//
//     object coworker { comp Animator { rig person; state Sit } comp IdleMotion { turn 35 } }
#include "platform/Component.h"

namespace td {

class IdleMotion final : public Component {
public:
    bool typing = true;
    float turn = 0.0f;  // degrees; the sign says which way the person turns
};

}  // namespace td
