#pragma once
// Characters and doors drawn from primitives and moved procedurally from what the game sets
// on their Animator. A person's origin is at the feet and it faces +Z; a door turns about
// its left edge (local x = -0.5 of its box).
#include <string>
#include <vector>

#include "app/desktop/PrimitiveMeshes.h"
#include "platform/Math.h"

namespace td {

class Animator;

// What a person is doing, eased so that changes blend over a fraction of a second.
struct PersonMotion {
    float walk = 0.0f, sit = 0.0f, talk = 0.0f, write = 0.0f, clap = 0.0f, limp = 0.0f;
    float pose[6] = {};  // arm angles of the current `pose`, eased (see Figures.cpp)
    bool seen = false;
};

struct DoorMotion {
    bool openFlag = false, closeFlag = false;
    std::string state;
    double lastStateSince = -1.0;
    float target = 0.0f;
    float amount = 0.0f;  // 0 closed .. 1 open
    bool started = false;
    bool seen = false;
};

// Reads the animator's flags and state and eases the motion towards them over `dt` seconds.
void updatePersonMotion(const Animator& animator, float dt, PersonMotion& motion);
void updateDoorMotion(const Animator& animator, float dt, DoorMotion& motion);

struct FigureLook {
    Vec4 clothes{0.3f, 0.5f, 0.8f, 1.0f};
    Vec4 skin{0.96f, 0.8f, 0.66f, 1.0f};
    Vec4 hair{0.25f, 0.16f, 0.1f, 1.0f};
};
// A look for a character: the clothes colour when the scene gives one, skin and hair picked
// from small palettes by the name, so each character looks the same every run.
FigureLook figureLookFor(const std::string& name, const Vec4* clothes);

struct FigurePart {
    PrimitiveShape shape;
    Mat4 local;  // in the person's space
    Vec4 color;
};

// The parts of a person at time `t` (seconds; `phase` spreads people apart).
void buildPerson(const PersonMotion& motion, const FigureLook& look, double t, float phase, std::vector<FigurePart>& out);

// The door's extra turn about its hinge, in its local space.
Mat4 doorSwing(const DoorMotion& motion);

}  // namespace td
