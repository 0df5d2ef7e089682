#include "app/desktop/Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/Animator.h"

namespace td {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.0f;
constexpr float kEaseRate = 7.0f;  // per second: about a third of a second to blend

float ease(float current, float target, float dt) {
    const float k = 1.0f - std::exp(-kEaseRate * dt);
    return current + (target - current) * k;
}

float mix(float a, float b, float k) { return a + (b - a) * k; }
Vec3 mix(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }

// Resting arm angles per `pose` (degrees): for the left then the right arm, shoulder pitch,
// yaw, roll and elbow. Pitch < 0 lifts the arm forward, yaw > 0 turns it inwards, roll > 0
// lifts it out to the side, an elbow < 0 folds the forearm forward.
constexpr std::array<std::array<float, 8>, 5> kPoses{{
    {4, 0, 6, -12, 4, 0, 6, -12},            // 0: arms hanging
    {-10, -35, 40, -80, -10, -35, 40, -80},  // 1: hands on hips
    {-55, 40, 0, -105, -50, 40, 0, -110},    // 2: arms folded
    {4, 0, 6, -12, -10, 0, 150, -30},        // 3: waving
    {4, 0, 6, -12, -35, 25, 0, -145},        // 4: hand to chin, thinking
}};

Mat4 translate(Vec3 v) { return glm::translate(Mat4(1.0f), v); }
Mat4 scale(Vec3 v) { return glm::scale(Mat4(1.0f), v); }
Mat4 rotX(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{1, 0, 0}); }
Mat4 rotY(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{0, 1, 0}); }
Mat4 rotZ(float deg) { return glm::rotate(Mat4(1.0f), deg * kDeg, Vec3{0, 0, 1}); }

Vec4 shade(Vec4 c, float k) { return {std::min(1.0f, c.x * k), std::min(1.0f, c.y * k), std::min(1.0f, c.z * k), c.w}; }

constexpr Vec4 kWhite{0.95f, 0.95f, 0.93f, 1.0f};
// Heads a little larger than life read better at a phone's distance.
constexpr float kHeadSize = 1.12f;

// Colours of what a person wears besides their own clothes colour.
struct Wardrobe {
    Vec4 trousers, shoes, sleeves;
};

Wardrobe wardrobeFor(const FigureLook& look) {
    switch (look.style.outfit) {
        case Outfit::Suit:
            return {look.clothes, {0.07f, 0.07f, 0.08f, 1}, look.clothes};
        case Outfit::Blazer:
            return {{0.2f, 0.21f, 0.25f, 1}, {0.12f, 0.1f, 0.1f, 1}, look.clothes};
        case Outfit::Shirt:
            return {{0.5f, 0.45f, 0.37f, 1}, {0.32f, 0.2f, 0.13f, 1}, look.clothes};
        case Outfit::Casual:
            return {{0.24f, 0.3f, 0.44f, 1}, {0.86f, 0.86f, 0.84f, 1}, look.skin};
    }
    return {look.clothes, look.clothes, look.clothes};
}

// Where the chest's front is, for things worn on it: a shirt's front, a tie, a badge.
void addChestFront(const Mat4& waist, const FigureLook& look, std::vector<FigurePart>& out) {
    auto flat = [&](Vec3 at, Vec3 size, Vec4 colour) {
        out.push_back({PrimitiveShape::Box, waist * translate(at) * scale(size), colour});
    };
    switch (look.style.outfit) {
        case Outfit::Suit:
            flat({0, 0.37f, 0.1f}, {0.1f, 0.14f, 0.05f}, kWhite);
            flat({0, 0.3f, 0.12f}, {0.04f, 0.24f, 0.02f}, {0.62f, 0.1f, 0.12f, 1});
            flat({0, 0.41f, 0.125f}, {0.05f, 0.035f, 0.02f}, {0.55f, 0.08f, 0.1f, 1});
            break;
        case Outfit::Blazer:
            flat({0, 0.37f, 0.1f}, {0.11f, 0.13f, 0.05f}, kWhite);
            flat({-0.09f, 0.3f, 0.115f}, {0.055f, 0.07f, 0.015f}, kWhite);
            break;
        case Outfit::Shirt:
            flat({0, 0.47f, 0.06f}, {0.17f, 0.045f, 0.11f}, shade(look.clothes, 1.25f));
            flat({0, 0.27f, 0.115f}, {0.014f, 0.34f, 0.015f}, shade(look.clothes, 0.7f));
            break;
        case Outfit::Casual:
            // A badge on a lanyard, its strap running up from the badge to either side of the neck.
            for (float s : {-1.0f, 1.0f})
                out.push_back(
                    {PrimitiveShape::Box,
                     waist * translate({0.04f * s, 0.39f, 0.118f}) * rotZ(-22.0f * s) * scale({0.012f, 0.2f, 0.01f}),
                     {0.15f, 0.22f, 0.45f, 1}});
            flat({0, 0.27f, 0.124f}, {0.06f, 0.08f, 0.012f}, kWhite);
            break;
    }
}

void addHair(const Mat4& head, const FigureLook& look, float swing, std::vector<FigurePart>& out) {
    auto part = [&](PrimitiveShape shape, const Mat4& local) { out.push_back({shape, head * local, look.hair}); };
    const Mat4 cap = translate({0, 0.03f, -0.018f}) * scale({0.225f, 0.24f, 0.24f});
    // Longer hair falls past the ears on both sides and frames the face.
    const Mat4 framing = translate({0, 0.025f, -0.025f}) * scale({0.236f, 0.27f, 0.25f});
    switch (look.style.hair) {
        case Hair::Short:
            part(PrimitiveShape::Head, cap);
            break;
        case Hair::Parted:
            part(PrimitiveShape::Head, cap);
            part(PrimitiveShape::FigureSphere,
                 translate({0.035f, 0.1f, 0.05f}) * rotZ(-12.0f) * scale({0.15f, 0.06f, 0.13f}));
            break;
        case Hair::Curly:
            part(PrimitiveShape::Head, translate({0, 0.045f, -0.02f}) * scale({0.255f, 0.25f, 0.255f}));
            for (float s : {-1.0f, 1.0f})
                part(PrimitiveShape::FigureSphere, translate({0.08f * s, 0.09f, 0.0f}) * scale(Vec3{0.11f}));
            break;
        case Hair::Receding:
            part(PrimitiveShape::Head, translate({0, 0.0f, -0.035f}) * rotX(-14.0f) * scale({0.228f, 0.235f, 0.225f}));
            break;
        case Hair::Long:
            part(PrimitiveShape::Head, framing);
            part(PrimitiveShape::FigureCapsule, translate({0, -0.1f, -0.065f}) * scale({0.23f, 0.15f, 0.1f}));
            break;
        case Hair::Ponytail: {
            part(PrimitiveShape::Head, framing);
            const Mat4 tie = translate({0, 0.05f, -0.125f});
            part(PrimitiveShape::FigureSphere, tie * scale(Vec3{0.075f}));
            part(PrimitiveShape::FigureLimb,
                 tie * rotX(-25.0f + swing) * translate({0, -0.1f, 0}) * scale({0.07f, 0.11f, 0.065f}));
            break;
        }
        case Hair::Bun:
            part(PrimitiveShape::Head, framing);
            part(PrimitiveShape::FigureSphere, translate({0, 0.1f, -0.1f}) * scale(Vec3{0.12f}));
            break;
    }
}

FaceFrame faceAt(const PersonMotion& m, float t) {
    if (m.limp > 0.5f) return FaceFrame::Blinking;
    if (m.talk > 0.5f && std::sin(t * 11.0f) + 0.6f * std::sin(t * 17.0f) > 0.2f) return FaceFrame::Speaking;
    return std::fmod(t, 3.7f) < 0.13f ? FaceFrame::Blinking : FaceFrame::Resting;
}

}  // namespace

PersonTargets personTargets(const Animator& a) {
    const std::string& state = a.state();
    PersonTargets t;
    t.limp = !a.enabled();
    // A seated character that is told to walk gets up: the walk flag leaves the "Sit" state,
    // as a candidate who stands up from the visitor's chair and walks out does; the "stand"
    // flag gets one up where it sits (an employee called up in a meeting).
    t.sitting = (a.getBool("sit") || (state == "Sit" && !a.getBool("walk"))) && state != "Stand" && !a.getBool("stand");
    t.walking = (a.getBool("walk") || state == "Walk") && !t.sitting;
    t.talking = a.getBool("talk");
    t.writing = a.getBool("writing");
    t.clapping = a.getBool("clapping");
    t.pose = a.getInteger("pose");
    return t;
}

void updatePersonMotion(const PersonTargets& t, Vec3 position, Vec3 forward, float dt, PersonMotion& m) {
    m.gait.advance(position, forward, dt);
    // Legs walk only while the body really moves, so a walker held against a wall or a walk
    // flag left on at a standstill never paddles on the spot.
    const float moving = std::clamp(m.gait.speed / 0.6f, 0.0f, 1.0f);
    const float step = m.started ? dt : 1e3f;  // the first look settles at once
    m.walk = ease(m.walk, t.walking && !t.limp ? moving : 0.0f, step);
    m.sit = ease(m.sit, t.sitting && !t.limp ? 1.0f : 0.0f, step);
    m.talk = ease(m.talk, t.talking ? 1.0f : 0.0f, step);
    m.write = ease(m.write, t.writing ? 1.0f : 0.0f, step);
    m.clap = ease(m.clap, t.clapping ? 1.0f : 0.0f, step);
    m.limp = ease(m.limp, t.limp ? 1.0f : 0.0f, step * 0.6f);
    const auto& target =
        kPoses[t.pose >= 0 && t.pose < static_cast<int>(kPoses.size()) ? static_cast<std::size_t>(t.pose) : 0];
    for (std::size_t i = 0; i < target.size(); ++i) m.pose[i] = ease(m.pose[i], target[i], step);
    m.started = true;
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

FigureLook figureLookFor(const std::string& name, const std::string& clothesName, const Vec4* clothes) {
    static constexpr std::array<Vec4, 4> kSkins{
        {{0.98f, 0.84f, 0.72f, 1}, {0.90f, 0.72f, 0.56f, 1}, {0.72f, 0.52f, 0.38f, 1}, {0.50f, 0.34f, 0.24f, 1}}};
    static constexpr std::array<Vec4, 5> kHair{{{0.18f, 0.12f, 0.08f, 1},
                                                {0.08f, 0.07f, 0.07f, 1},
                                                {0.62f, 0.42f, 0.2f, 1},
                                                {0.85f, 0.7f, 0.4f, 1},
                                                {0.45f, 0.2f, 0.12f, 1}}};
    static constexpr std::array<Vec4, 6> kClothes{{{0.26f, 0.48f, 0.78f, 1},
                                                   {0.85f, 0.42f, 0.34f, 1},
                                                   {0.36f, 0.66f, 0.5f, 1},
                                                   {0.94f, 0.72f, 0.3f, 1},
                                                   {0.56f, 0.42f, 0.72f, 1},
                                                   {0.3f, 0.3f, 0.36f, 1}}};
    const std::size_t h = std::hash<std::string>{}(name);
    FigureLook look;
    look.skin = kSkins[h % kSkins.size()];
    look.hair = kHair[(h / 7) % kHair.size()];
    look.clothes = clothes ? *clothes : kClothes[(h / 41) % kClothes.size()];
    look.style = figureStyleFor(clothesName, name);
    return look;
}

void buildPerson(const PersonMotion& m, const FigureLook& look, double time, float phase,
                 std::vector<FigurePart>& out) {
    const float t = static_cast<float>(time) + phase;
    const float sit = m.sit, stand = 1.0f - m.sit, limp = m.limp;
    const float w = m.walk * stand;
    const float step = m.gait.stepLength, cycle = m.gait.phase;
    const float gaitWave = std::cos(2.0f * kPi * cycle);  // +1 with the left foot ahead
    const Wardrobe wear = wardrobeFor(look);
    const float build = look.style.slight ? 0.9f : 1.0f;

    // The whole body: hips that sink as the feet spread, a slow shift of weight when
    // standing, lowered onto a chair, or lying limp on its back.
    const float idle = stand * (1.0f - w) * (1.0f - limp);
    const float walkingHip = LegMeasures::kHipHeight - hipDropAt(cycle, step);
    const float hipY = mix(mix(LegMeasures::kStandingHip, walkingHip, w), LegMeasures::kSeatedHip, sit);
    const Mat4 root = translate({idle * 0.012f * std::sin(0.7f * t), limp * 0.14f, 0.0f}) * rotX(-88.0f * limp);

    // Legs: each foot goes where the gait, the chair or the fall puts it, and the leg reaches it.
    for (float s : {1.0f, -1.0f}) {  // +X is the person's left
        const Vec3 standing{0.0f, LegMeasures::kAnkle, 0.0f};
        Vec3 foot = mix(standing, footAt(cycle + (s > 0 ? 0.0f : 0.5f), step, 0.1f + 0.04f * step), w);
        foot = mix(foot, Vec3{0.0f, LegMeasures::kAnkle, LegMeasures::kThigh}, sit);
        foot = mix(foot, Vec3{0.0f, hipY - 1.0f, 0.0f}, limp);
        const LegAngles leg = reachLeg({foot.z, foot.y - hipY});
        // Legs turn with the way the body goes, so a foot planted while it turns stays put.
        const Mat4 hip = root * translate({LegMeasures::kHipSpread * s, hipY, 0.0f}) * rotY(w * m.gait.heading) *
                         rotZ(10.0f * s * limp) * rotX(leg.hip);
        out.push_back({PrimitiveShape::FigureLimb,
                       hip * translate({0, -0.22f, 0}) * scale({0.15f * build, 0.24f, 0.15f}), wear.trousers});
        const Mat4 knee = hip * translate({0, -LegMeasures::kThigh, 0}) * rotX(leg.knee);
        out.push_back({PrimitiveShape::FigureLimb,
                       knee * translate({0, -0.21f, 0}) * scale({0.12f * build, 0.235f, 0.12f}), wear.trousers});
        // The sole stays level with the floor, whatever the leg's angles.
        const Mat4 ankle = knee * translate({0, -LegMeasures::kShin, 0}) * rotX(-(leg.hip + leg.knee));
        out.push_back({PrimitiveShape::Box, ankle * translate({0, -0.045f, 0.05f}) * scale({0.1f, 0.07f, 0.25f}),
                       wear.shoes, s > 0 ? FigurePiece::LeftShoe : FigurePiece::RightShoe});
    }

    // Hips, then a body that leans into the walk, over the desk when writing, and breathes.
    const Mat4 pelvis = root * translate({0, hipY, 0}) * rotZ(3.0f * w * std::sin(2.0f * kPi * cycle));
    out.push_back({PrimitiveShape::FigureCapsule,
                   pelvis * translate({0, 0.03f, 0}) * scale({0.34f * build, 0.12f, 0.21f}), wear.trousers});
    const float breathe = std::sin(2.1f * t);
    const Mat4 waist =
        pelvis * translate({0, 0.08f, 0}) * rotX(4.0f * w + 10.0f * m.write * sit) * rotY(-7.0f * w * gaitWave);
    out.push_back({PrimitiveShape::FigureCapsule,
                   waist * translate({0, 0.25f, 0}) * scale({0.4f * build, 0.29f * (1.0f + 0.012f * breathe), 0.24f}),
                   look.clothes});
    addChestFront(waist, look, out);

    // Neck and head: nods while talking, bowed over writing, a look around when idle.
    const Mat4 neck = waist * translate({0, 0.5f, 0});
    out.push_back(
        {PrimitiveShape::FigureCylinder, neck * translate({0, 0.05f, 0}) * scale({0.1f, 0.06f, 0.1f}), look.skin});
    const float nod = m.talk * 4.0f * std::sin(t * 5.0f) + m.write * 16.0f;
    const float around = idle * (1.0f - m.talk) * 10.0f * std::sin(0.31f * t) + m.talk * 6.0f * std::sin(1.3f * t);
    const Mat4 head = neck * translate({0, 0.03f, 0}) * rotX(nod) * rotY(around) *
                      rotZ(m.talk * 4.0f * std::sin(1.7f * t)) * translate({0, 0.13f, 0.01f}) * scale(Vec3{kHeadSize});
    out.push_back(
        {PrimitiveShape::Head, head * scale({0.21f, 0.25f, 0.23f}), look.skin, FigurePiece::Face, faceAt(m, t)});
    for (float s : {-1.0f, 1.0f})  // ears: small discs on the sides
        out.push_back({PrimitiveShape::FigureCylinder,
                       head * translate({0.1f * s, 0.0f, 0.0f}) * rotZ(90.0f) * scale({0.06f, 0.012f, 0.045f}),
                       shade(look.skin, 0.95f)});
    addHair(head, look, w * 12.0f * std::sin(4.0f * kPi * cycle), out);

    // Arms: the pose, swinging against the legs when walking, and what the hands are doing.
    const float clap = std::sin(t * 2.0f * kPi * 2.6f);
    const float scribble = std::sin(t * 14.0f);
    const float swing = 30.0f * step * w;
    for (float s : {1.0f, -1.0f}) {
        const bool right = s < 0;
        const float* rest = m.pose + (right ? 4 : 0);
        float pitch = rest[0] + s * swing * gaitWave, yaw = rest[1], roll = rest[2], elbow = rest[3] - 18.0f * w;
        if (right && rest[2] > 90.0f) roll += 18.0f * std::sin(t * 7.0f);  // waving
        if (right) {
            pitch -= m.talk * (1.0f - m.clap) * (22.0f + 10.0f * std::sin(t * 3.1f));
            elbow -= m.talk * (1.0f - m.clap) * (50.0f + 15.0f * std::sin(t * 2.3f));
        }
        pitch = mix(pitch, -55.0f, m.clap);
        yaw = mix(yaw, 21.0f + 7.0f * clap, m.clap);
        roll = mix(roll, 0.0f, m.clap);
        elbow = mix(elbow, -75.0f, m.clap);
        pitch = mix(pitch, right ? -42.0f + 3.0f * scribble : -36.0f, m.write);
        yaw = mix(yaw, right ? 10.0f + 5.0f * scribble : 14.0f, m.write);
        elbow = mix(elbow, right ? -58.0f : -50.0f, m.write);
        roll = mix(roll, 70.0f, limp);
        elbow = mix(elbow, 0.0f, limp);
        // Yaw and roll mirror for the right arm so that "inwards" and "outwards" match.
        const Mat4 shoulder = waist * translate({0.215f * build * s, 0.45f + 0.004f * breathe, 0.0f}) * rotY(-yaw * s) *
                              rotX(pitch) * rotZ(roll * s);
        out.push_back({PrimitiveShape::FigureLimb,
                       shoulder * translate({0, -0.13f, 0}) * scale({0.095f * build, 0.16f, 0.095f}), look.clothes});
        const Mat4 forearm = shoulder * translate({0, -0.28f, 0}) * rotX(elbow);
        out.push_back({PrimitiveShape::FigureLimb,
                       forearm * translate({0, -0.12f, 0}) * scale({0.08f * build, 0.145f, 0.08f}), wear.sleeves});
        out.push_back({PrimitiveShape::FigureSphere,
                       forearm * translate({0, -0.3f, 0.0f}) * scale({0.07f, 0.1f, 0.045f}), look.skin,
                       right ? FigurePiece::RightHand : FigurePiece::LeftHand});
    }
}

Mat4 doorSwing(const DoorMotion& m) {
    const Vec3 hinge{-0.5f, 0.0f, 0.0f};
    return translate(hinge) * rotY(-95.0f * m.amount) * translate(-hinge);
}

}  // namespace td
