#pragma once
// A walk that keeps its feet on the floor: the stride's phase advances with the distance the
// body has moved, not with time, so a foot on the ground stays where it was put while the
// body passes over it, whatever the walker's speed or the frame rate. Legs reach their feet
// by a two-bone solve, so what the gait asks for is where the shoe is drawn.
#include "platform/Math.h"

namespace td {

// Proportions of a person about 1.8 m tall, in the person's space (origin between the feet
// on the floor, +Z forward). Hips are `kHipSpread` to the side; standing they are high enough
// for nearly straight knees, walking they ride a little lower, bent knees giving the reach a
// long step needs, and seated they are at the height of a chair's seat.
struct LegMeasures {
    static constexpr float kStandingHip = 0.935f;
    static constexpr float kHipHeight = 0.9f;  // walking, before the sink at the ends of a step
    static constexpr float kSeatedHip = 0.52f;
    static constexpr float kHipSpread = 0.1f;
    static constexpr float kThigh = 0.44f;
    static constexpr float kShin = 0.42f;
    static constexpr float kAnkle = 0.08f;  // ankle above the floor with the sole flat
};

struct Gait {
    float phase = 0.0f;       // 0..1 over a full cycle: the left foot's stance is the first half
    float speed = 0.0f;       // m/s, eased
    float stepLength = 0.3f;  // metres the body moves per step (half a cycle)
    // Degrees the legs step to the side of where the body faces (> 0 towards its left), for
    // a body that turns while it walks or steps aside; a body walking backwards runs the
    // cycle backwards instead.
    float heading = 0.0f;
    Vec3 lastPosition{0.0f};
    bool placed = false;

    // Moves the phase on by the horizontal distance from the last position to `position`
    // over `dt` seconds, for a body facing `forward`. A jump of more than a couple of metres
    // is a teleport, not a step.
    void advance(Vec3 position, Vec3 forward, float dt);
};

// The most the legs turn aside from the body; beyond it feet slide a little.
inline constexpr float kMostHeading = 60.0f;

// The step length a walker takes at `speed`: longer steps when faster, within what the legs
// can reach.
float stepLengthAt(float speed);

// Where a foot's ankle is, relative to its hip's point on the floor, at cycle phase `phase`
// (0..1, stance in the first half), for steps of `step` metres: y is the ankle's height, z
// its forward offset. During stance it moves back exactly as fast as the body moves forward.
Vec3 footAt(float phase, float step, float lift);

// How far the hips sink at `phase` so that both legs reach the floor at the ends of a step.
float hipDropAt(float phase, float step);

// Hip pitch and knee bend (degrees; pitch < 0 swings the thigh forward, a knee > 0 folds the
// shin back) that put the ankle at `ankleFromHip`, a point of the hip's side plane relative
// to the hip joint: x forward, y up. Out of reach, the leg points straight at it.
struct LegAngles {
    float hip = 0.0f, knee = 0.0f;
};
LegAngles reachLeg(Vec2 ankleFromHip);

// The ankle a leg at `angles` puts out, relative to its hip joint (x forward, y up).
Vec2 ankleOfLeg(LegAngles angles);

}  // namespace td
