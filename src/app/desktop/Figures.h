#pragma once
// Characters and doors drawn from primitives and moved procedurally from what the game sets
// on their Animator. A person's origin is at the feet and it faces +Z; a door turns about
// its left edge (local x = -0.5 of its box). All of it is drawing only: nothing here changes
// what the game does.
#include <string>
#include <vector>

#include "app/desktop/FaceAtlas.h"
#include "app/desktop/FigureStyle.h"
#include "app/desktop/Gait.h"
#include "app/desktop/PrimitiveMeshes.h"
#include "platform/Math.h"

namespace td {

class Animator;

// What a person is doing, each a weight from 0 to 1 eased towards the animator's flags so
// that changes blend over about a third of a second. The first look at a person takes the
// flags as they are: someone already seated when a view opens does not sit down in it.
struct PersonMotion {
    float walk = 0.0f, sit = 0.0f, talk = 0.0f, write = 0.0f, clap = 0.0f, limp = 0.0f;
    float pose[8] = {};  // arm angles of the current `pose`, eased (see Figures.cpp)
    Gait gait;
    bool started = false;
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

// What the animator asks of a person, before easing.
struct PersonTargets {
    bool walking = false, sitting = false, talking = false, writing = false, clapping = false, limp = false;
    int pose = 0;
};
PersonTargets personTargets(const Animator& animator);

// Eases the motion towards `targets` over `dt` seconds; `position` is where the person
// stands in the world now and `forward` where they face, which moves the walk on by the
// distance covered.
void updatePersonMotion(const PersonTargets& targets, Vec3 position, Vec3 forward, float dt, PersonMotion& motion);
void updateDoorMotion(const Animator& animator, float dt, DoorMotion& motion);

struct FigureLook {
    Vec4 clothes{0.3f, 0.5f, 0.8f, 1.0f};
    Vec4 skin{0.96f, 0.8f, 0.66f, 1.0f};
    Vec4 hair{0.25f, 0.16f, 0.1f, 1.0f};
    FigureStyle style;
};
// A look for a character: the clothes colour when the scene gives one, skin and hair picked
// from small palettes by the name, so each character looks the same every run; the style
// from the clothes material's name (`clothesName`).
FigureLook figureLookFor(const std::string& name, const std::string& clothesName, const Vec4* clothes);

// Which part of a person a part is, where something needs to find it again.
enum class FigurePiece { Other, Face, LeftShoe, RightShoe, LeftHand, RightHand };

struct FigurePart {
    PrimitiveShape shape;
    Mat4 local;  // in the person's space
    Vec4 color;
    FigurePiece piece = FigurePiece::Other;
    FaceFrame face = FaceFrame::Resting;  // for the face: which frame of the atlas
};

// The parts of a person at time `t` (seconds; `phase` spreads people apart).
void buildPerson(const PersonMotion& motion, const FigureLook& look, double t, float phase,
                 std::vector<FigurePart>& out);

// The door's extra turn about its hinge, in its local space.
Mat4 doorSwing(const DoorMotion& motion);

}  // namespace td
