#pragma once
// What a scenery person (IdleMotion) is doing at a moment: typing most of the time, and every
// so often turning the chair towards a neighbour for a few seconds, hands resting, then back
// to work. The rhythm is a pure function of the time and the person's phase, so a picture
// of the same moment is the same every run.
#include "platform/Math.h"

namespace td {

class IdleMotion;

struct IdlePose {
    float typing = 0.0f;  // 0..1, how much the hands are at the keys
    float turnDegrees = 0.0f;
};

IdlePose idlePoseAt(const IdleMotion& idle, double time, float phase);

}  // namespace td
