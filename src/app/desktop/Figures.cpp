#include "app/desktop/Figures.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/Animator.h"

namespace td {

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;
constexpr float kEaseRate = 7.0f;  // per second: about a third of a second to blend

float ease(float current, float target, float dt) {
    const float k = 1.0f - std::exp(-kEaseRate * dt);
    return current + (target - current) * k;
}

// Resting arm angles per `pose` (degrees): left pitch, yaw, roll, right pitch, yaw, roll.
// Pitch < 0 lifts the arm forward, roll > 0 lifts it out to the side.
constexpr std::array<std::array<float, 6>, 5> kPoses{{
    {0, 0, 6, 0, 0, 6},          // 0: arms hanging
    {-20, 0, 38, -20, 0, 38},    // 1: hands on hips
    {-75, 42, 0, -70, 42, 0},    // 2: arms folded
    {-10, 0, 6, -20, 0, 150},    // 3: waving
    {-10, 0, 6, -135, 25, 0},    // 4: hand to chin, thinking
}};

Mat4 translate(Vec3 v) { return glm::translate(Mat4(1.0f), v); }
Mat4 scale(Vec3 v) { return glm::scale(Mat4(1.0f), v); }
Mat4 rotX(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{1, 0, 0}); }
Mat4 rotY(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{0, 1, 0}); }
Mat4 rotZ(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{0, 0, 1}); }

Vec4 shade(Vec4 c, float k) { return {c.x * k, c.y * k, c.z * k, c.w}; }

}  // namespace

void updatePersonMotion(const Animator& a, float dt, PersonMotion& m) {
    const std::string& state = a.state();
    const bool limp = !a.enabled();
    // A seated character that is told to walk gets up: the walk flag leaves the "Sit" state,
    // as a candidate who stands up from the visitor's chair and walks out does; the "stand"
    // flag gets one up where it sits (an employee called up in a meeting).
    const bool sitting =
        (a.getBool("sit") || (state == "Sit" && !a.getBool("walk"))) && state != "Stand" && !a.getBool("stand");
    const bool walking = (a.getBool("walk") || state == "Walk") && !sitting;
    m.walk = ease(m.walk, walking && !limp ? 1.0f : 0.0f, dt);
    m.sit = ease(m.sit, sitting && !limp ? 1.0f : 0.0f, dt);
    m.talk = ease(m.talk, a.getBool("talk") ? 1.0f : 0.0f, dt);
    m.write = ease(m.write, a.getBool("writing") ? 1.0f : 0.0f, dt);
    m.clap = ease(m.clap, a.getBool("clapping") ? 1.0f : 0.0f, dt);
    m.limp = ease(m.limp, limp ? 1.0f : 0.0f, dt * 0.6f);
    const int pose = a.getInteger("pose");
    const auto& target = kPoses[pose >= 0 && pose < static_cast<int>(kPoses.size()) ? static_cast<std::size_t>(pose) : 0];
    for (std::size_t i = 0; i < 6; ++i) m.pose[i] = ease(m.pose[i], target[i], dt);
    m.seen = true;
}

void updateDoorMotion(const Animator& a, float dt, DoorMotion& m) {
    const bool openFlag = a.getBool("dooropen"), closeFlag = a.getBool("doorclose");
    // The latest command wins: a flag that turns on, or a state that is played.
    if (!m.started || a.stateSince() != m.lastStateSince || a.state() != m.state) {
        if (a.state() == "Open") m.target = 1.0f;
        if (a.state() == "Close") m.target = 0.0f;
        m.state = a.state();
        m.lastStateSince = a.stateSince();
    }
    if (openFlag && !m.openFlag) m.target = 1.0f;
    if (closeFlag && !m.closeFlag) m.target = 0.0f;
    m.openFlag = openFlag;
    m.closeFlag = closeFlag;
    if (!m.started) m.amount = m.target;  // a door that starts open is open at once
    m.started = true;
    m.amount = ease(m.amount, m.target, dt * 0.5f);
    m.seen = true;
}

FigureLook figureLookFor(const std::string& name, const Vec4* clothes) {
    static constexpr std::array<Vec4, 4> kSkins{{{0.98f, 0.84f, 0.72f, 1}, {0.90f, 0.72f, 0.56f, 1}, {0.72f, 0.52f, 0.38f, 1}, {0.50f, 0.34f, 0.24f, 1}}};
    static constexpr std::array<Vec4, 5> kHair{{{0.18f, 0.12f, 0.08f, 1}, {0.08f, 0.07f, 0.07f, 1}, {0.62f, 0.42f, 0.2f, 1}, {0.85f, 0.7f, 0.4f, 1}, {0.45f, 0.2f, 0.12f, 1}}};
    static constexpr std::array<Vec4, 6> kClothes{{{0.26f, 0.48f, 0.78f, 1}, {0.85f, 0.42f, 0.34f, 1}, {0.36f, 0.66f, 0.5f, 1}, {0.94f, 0.72f, 0.3f, 1}, {0.56f, 0.42f, 0.72f, 1}, {0.3f, 0.3f, 0.36f, 1}}};
    const std::size_t h = std::hash<std::string>{}(name);
    FigureLook look;
    look.skin = kSkins[h % kSkins.size()];
    look.hair = kHair[(h / 7) % kHair.size()];
    look.clothes = clothes ? *clothes : kClothes[(h / 41) % kClothes.size()];
    return look;
}

void buildPerson(const PersonMotion& m, const FigureLook& look, double time, float phase, std::vector<FigurePart>& out) {
    const float t = static_cast<float>(time) + phase;
    const float stride = std::sin(t * 2.0f * 3.14159f * 1.6f);
    const float sit = m.sit, stand = 1.0f - m.sit;

    // The whole body: a walking bob, lowered onto a chair, or lying limp on its back.
    const float bob = m.walk * std::abs(stride) * 0.035f;
    Mat4 root = translate({0.0f, bob - sit * 0.4f + m.limp * 0.14f, 0.0f}) * rotX(-88.0f * m.limp);

    const Vec4 trousers = shade(look.clothes, 0.45f);
    const Vec4 shoes{0.16f, 0.14f, 0.14f, 1.0f};

    // Legs: hip and knee, swinging when walking, bent at right angles when sitting.
    for (int side : {-1, 1}) {
        const float swing = stride * static_cast<float>(side) * 30.0f * m.walk;
        const float hip = swing * stand - 90.0f * sit;
        const float knee = m.walk * std::max(0.0f, std::sin(t * 2.0f * 3.14159f * 1.6f * static_cast<float>(side) + 1.2f)) * 40.0f + 90.0f * sit;
        const float spread = static_cast<float>(side) * 10.0f * m.limp;
        const Mat4 hipJoint = root * translate({0.1f * static_cast<float>(side), 0.9f, 0.0f}) * rotZ(spread) * rotX(hip);
        out.push_back({PrimitiveShape::Cylinder, hipJoint * translate({0, -0.22f, 0}) * scale({0.15f, 0.22f, 0.15f}), trousers});
        const Mat4 kneeJoint = hipJoint * translate({0, -0.44f, 0}) * rotX(knee);
        out.push_back({PrimitiveShape::Cylinder, kneeJoint * translate({0, -0.2f, 0}) * scale({0.135f, 0.2f, 0.135f}), trousers});
        out.push_back({PrimitiveShape::Box, kneeJoint * translate({0, -0.42f, 0.04f}) * scale({0.14f, 0.07f, 0.24f}), shoes});
    }

    // Body and head lean a little forward when writing, nod when talking.
    const float breathe = 1.0f + 0.012f * std::sin(t * 2.2f);
    const Mat4 pelvis = root * translate({0, 0.9f, 0}) * rotX(-8.0f * m.write * sit);
    out.push_back({PrimitiveShape::Capsule, pelvis * translate({0, 0.29f, 0}) * scale({0.42f, 0.3f * breathe, 0.27f}), look.clothes});
    const float nod = m.talk * 5.0f * std::sin(t * 5.0f) + m.write * 12.0f;
    const Mat4 neck = pelvis * translate({0, 0.6f, 0}) * rotX(nod) * rotY(m.talk * 6.0f * std::sin(t * 1.3f));
    out.push_back({PrimitiveShape::Sphere, neck * translate({0, 0.13f, 0}) * scale(Vec3{0.32f}), look.skin});
    out.push_back({PrimitiveShape::Sphere, neck * translate({0, 0.19f, -0.025f}) * scale({0.335f, 0.26f, 0.33f}), look.hair});
    for (int side : {-1, 1})
        out.push_back({PrimitiveShape::Sphere, neck * translate({0.06f * static_cast<float>(side), 0.15f, 0.145f}) * scale(Vec3{0.045f}),
                       {0.1f, 0.1f, 0.12f, 1}});
    const float mouth = 0.018f + m.talk * 0.03f * std::abs(std::sin(t * 9.0f));
    out.push_back({PrimitiveShape::Box, neck * translate({0, 0.06f, 0.15f}) * scale({0.08f, mouth, 0.02f}), {0.55f, 0.2f, 0.2f, 1}});

    // Arms from the pose, plus what the hands are doing.
    const float clap = std::sin(t * 2.0f * 3.14159f * 3.0f);
    const float writeHand = std::sin(t * 14.0f);
    for (int side : {-1, 1}) {
        const bool right = side > 0;
        const float* rest = m.pose + (right ? 3 : 0);
        float pitch = rest[0], yaw = rest[1], roll = rest[2];
        if (right && rest[2] > 90.0f) roll += 18.0f * std::sin(t * 7.0f);  // waving
        pitch += -stride * static_cast<float>(side) * 24.0f * m.walk;
        pitch = pitch * (1.0f - m.clap) - 78.0f * m.clap;
        yaw = yaw * (1.0f - m.clap) + (20.0f + 6.0f * clap) * m.clap;
        roll *= 1.0f - m.clap;
        pitch = pitch * (1.0f - m.write) + (right ? -62.0f + 4.0f * writeHand : -48.0f) * m.write;
        yaw = yaw * (1.0f - m.write) + (right ? 12.0f + 6.0f * writeHand : 18.0f) * m.write;
        if (right) pitch += m.talk * (1.0f - m.clap) * (-28.0f + 14.0f * std::sin(t * 3.1f));
        roll = roll * (1.0f - m.limp) + 70.0f * m.limp;
        // Mirror yaw and roll for the left arm so that "inwards" and "outwards" match.
        const float s = static_cast<float>(side);
        const Mat4 shoulder = pelvis * translate({0.26f * s, 0.5f, 0.0f}) * rotY(-yaw * s) * rotX(pitch) * rotZ(roll * s);
        out.push_back({PrimitiveShape::Capsule, shoulder * translate({0, -0.28f, 0}) * scale({0.1f, 0.3f, 0.1f}), look.clothes});
        out.push_back({PrimitiveShape::Sphere, shoulder * translate({0, -0.58f, 0}) * scale(Vec3{0.1f}), look.skin});
    }
}

Mat4 doorSwing(const DoorMotion& m) {
    const Vec3 hinge{-0.5f, 0.0f, 0.0f};
    return translate(hinge) * rotY(-95.0f * m.amount) * translate(-hinge);
}

}  // namespace td
