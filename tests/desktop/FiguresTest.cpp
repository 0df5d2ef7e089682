// People as the window draws them: a walk whose planted foot stays on its spot of the floor
// at any speed and frame rate, legs that reach where the gait puts the feet, blends between
// what the animator asks, the cast's clothes and haircuts, the face atlas, and a triangle
// budget that keeps a room of people cheap for a software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/desktop/FaceAtlas.h"
#include "app/desktop/Figures.h"
#include "app/desktop/Gait.h"

namespace td::test {
namespace {

// Where a piece of the figure is in the world, for a person standing at `at` turned by
// `facing` degrees from +Z towards +X.
Vec3 pieceAt(const std::vector<FigurePart>& parts, FigurePiece piece, Vec3 at, float facing = 0.0f) {
    const Mat4 turn = glm::rotate(Mat4(1.0f), glm::radians(facing), Vec3{0, 1, 0});
    for (const FigurePart& p : parts)
        if (p.piece == piece) return at + Vec3(turn * p.local[3]);
    ADD_FAILURE() << "no such piece";
    return at;
}

struct WalkCase {
    float speed;  // m/s
    int fps;
    float facing = 0.0f;  // degrees between where the body faces and where it goes
};

// Walks a person along +Z at a steady speed, facing ahead, turned aside (a player whose body
// is still turning to the stick) or backwards; after the blend into the walk has settled,
// every stance of the left foot (the first half of the cycle, ends excluded) keeps the shoe
// on one spot of the floor, while across the whole walk the shoe travels as far as the body.
TEST(FigureWalk, ThePlantedFootStaysStillWhileTheBodyMovesOver) {
    const std::vector<WalkCase> cases{{0.8f, 60}, {2.0f, 60},        {3.5f, 60},         {3.5f, 30},        {3.5f, 144},
                                      {1.4f, 25}, {3.5f, 60, 40.0f}, {2.0f, 60, -55.0f}, {1.2f, 60, 180.0f}};
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s at " << c.fps << " fps, facing " << c.facing);
        const Vec3 forward{std::sin(glm::radians(c.facing)), 0.0f, std::cos(glm::radians(c.facing))};
        PersonMotion motion;
        PersonTargets walking;
        walking.walking = true;
        const float dt = 1.0f / static_cast<float>(c.fps);
        std::vector<FigurePart> parts;
        Vec3 body{0.0f};
        float worstSlide = 0.0f;
        int stances = 0;
        bool inStance = false;
        Vec3 planted{0.0f};
        Vec3 firstShoe{0.0f};
        const int settle = 2 * c.fps, frames = 8 * c.fps;
        for (int f = 0; f < frames; ++f) {
            body.z += c.speed * dt;
            updatePersonMotion(walking, body, forward, dt, motion);
            parts.clear();
            buildPerson(motion, FigureLook{}, f * dt, 0.0f, parts);
            const Vec3 shoe = pieceAt(parts, FigurePiece::LeftShoe, body, c.facing);
            if (f == settle) firstShoe = shoe;
            if (f < settle) continue;
            const float p = motion.gait.phase;
            const bool stance = p > 0.02f && p < 0.48f;
            if (stance && !inStance) planted = shoe, ++stances;
            if (stance) worstSlide = std::max(worstSlide, glm::length(shoe - planted));
            inStance = stance;
        }
        EXPECT_GE(stances, 2);
        EXPECT_LT(worstSlide, 0.004f) << "metres the planted shoe slid";
        const Vec3 lastShoe = pieceAt(parts, FigurePiece::LeftShoe, body, c.facing);
        const float walked = c.speed * static_cast<float>(frames - settle) * dt;
        EXPECT_NEAR(lastShoe.z - firstShoe.z, walked, 2.0f * motion.gait.stepLength);
        EXPECT_NEAR(motion.walk, 1.0f, 0.01f);
    }
}

// The stride follows the distance covered, so the same walk at different frame rates ends in
// the same place of the cycle, and standing still or being placed elsewhere moves no leg.
TEST(FigureWalk, ThePhaseComesFromDistanceNotTime) {
    auto phaseAfter = [](int fps, float metres) {
        Gait gait;  // already walking at 2 m/s
        gait.speed = 2.0f;
        gait.stepLength = stepLengthAt(2.0f);
        const float dt = 1.0f / static_cast<float>(fps);
        const int frames = static_cast<int>(std::lround(metres / 2.0f / dt));
        for (int f = 0; f <= frames; ++f) gait.advance({0.0f, 0.0f, 2.0f * dt * static_cast<float>(f)}, {0, 0, 1}, dt);
        return gait;
    };
    const Gait at30 = phaseAfter(30, 10.0f), at144 = phaseAfter(144, 10.0f);
    EXPECT_NEAR(at30.phase, at144.phase, 1e-3f);
    EXPECT_NEAR(at30.phase, std::fmod(10.0f / (2.0f * stepLengthAt(2.0f)), 1.0f), 1e-3f);
    EXPECT_NEAR(at30.speed, 2.0f, 0.01f);

    Gait gait = at30;
    const float before = gait.phase;
    for (int f = 0; f < 60; ++f) gait.advance(gait.lastPosition, {0, 0, 1}, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(gait.phase, before) << "standing still";
    EXPECT_LT(gait.speed, 0.01f);
    gait.advance(gait.lastPosition + Vec3{25.0f, 0.0f, -4.0f}, {0, 0, 1}, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(gait.phase, before) << "a teleport is no step";
    gait.advance(gait.lastPosition + Vec3{0.0f, 3.0f, 0.0f}, {0, 0, 1}, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(gait.phase, before) << "height is no distance walked";

    // With the walk flag on and no movement the legs come to rest instead of paddling.
    PersonMotion held;
    PersonTargets walking;
    walking.walking = true;
    for (int f = 0; f < 120; ++f) updatePersonMotion(walking, {1.0f, 0.0f, 1.0f}, {0, 0, 1}, 1.0f / 60.0f, held);
    EXPECT_LT(held.walk, 0.01f);
}

TEST(FigureWalk, LegsReachWhereTheFeetAreAskedToBe) {
    const std::vector<Vec2> reachable{{0.0f, -0.84f},  {0.3f, -0.78f}, {-0.35f, -0.75f},
                                      {0.44f, -0.44f}, {0.1f, -0.5f},  {-0.2f, -0.6f}};
    for (const Vec2 a : reachable) {
        const LegAngles leg = reachLeg(a);
        const Vec2 back = ankleOfLeg(leg);
        EXPECT_NEAR(back.x, a.x, 1e-4f) << a.x << ", " << a.y;
        EXPECT_NEAR(back.y, a.y, 1e-4f) << a.x << ", " << a.y;
        EXPECT_GE(leg.knee, 0.0f) << "a knee never bends the wrong way";
    }
    // Standing, the knees are nearly straight.
    EXPECT_LT(reachLeg({0.0f, LegMeasures::kAnkle - LegMeasures::kStandingHip}).knee, 15.0f);
    // Out of reach: the leg points straight at it, nearly unbent.
    const LegAngles far = reachLeg({0.0f, -3.0f});
    EXPECT_LT(far.knee, 12.0f);
    EXPECT_NEAR(ankleOfLeg(far).x, 0.0f, 0.02f);
    // The gait never asks for more than a leg can give: both feet reach the floor at every
    // point of the cycle, with the hips sunk as the gait says.
    for (const float speed : {0.5f, 2.0f, 3.5f, 6.0f}) {
        const float step = stepLengthAt(speed);
        for (int i = 0; i < 100; ++i) {
            const float phase = static_cast<float>(i) / 100.0f;
            const float hip = LegMeasures::kHipHeight - hipDropAt(phase, step);
            for (const float offset : {0.0f, 0.5f}) {
                const Vec3 foot = footAt(phase + offset, step, 0.1f);
                const Vec2 want{foot.z, foot.y - hip};
                const Vec2 got = ankleOfLeg(reachLeg(want));
                EXPECT_LT(glm::length(got - want), 1e-3f) << "speed " << speed << " phase " << phase;
            }
        }
    }
}

TEST(FigureMotion, BlendsStartWhereTheyWereAndEndWhereTheyAreAsked) {
    struct Case {
        const char* what;
        PersonTargets targets;
        float PersonMotion::*weight;
    };
    auto with = [](auto setter) {
        PersonTargets t;
        setter(t);
        return t;
    };
    const std::vector<Case> cases{
        {"sit", with([](PersonTargets& t) { t.sitting = true; }), &PersonMotion::sit},
        {"talk", with([](PersonTargets& t) { t.talking = true; }), &PersonMotion::talk},
        {"write", with([](PersonTargets& t) { t.writing = true; }), &PersonMotion::write},
        {"clap", with([](PersonTargets& t) { t.clapping = true; }), &PersonMotion::clap},
        {"limp", with([](PersonTargets& t) { t.limp = true; }), &PersonMotion::limp},
    };
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first look takes the flags as they are.
        PersonMotion fresh;
        updatePersonMotion(c.targets, {}, {0, 0, 1}, dt, fresh);
        EXPECT_NEAR(fresh.*c.weight, 1.0f, 1e-3f);
        // A change later blends: not at once, steadily, and all the way.
        PersonMotion m;
        updatePersonMotion(PersonTargets{}, {}, {0, 0, 1}, dt, m);
        EXPECT_FLOAT_EQ(m.*c.weight, 0.0f);
        float last = 0.0f;
        for (int f = 0; f < 120; ++f) {
            updatePersonMotion(c.targets, {}, {0, 0, 1}, dt, m);
            EXPECT_GE(m.*c.weight, last);
            last = m.*c.weight;
            if (f == 2) {
                EXPECT_LT(last, 0.5f);
            }
        }
        EXPECT_GT(last, 0.97f);
        for (int f = 0; f < 240; ++f) updatePersonMotion(PersonTargets{}, {}, {0, 0, 1}, dt, m);
        EXPECT_LT(m.*c.weight, 0.01f) << "and back";
    }
}

TEST(FigureMotion, ASeatedPersonHasTheFeetOnTheFloorInFrontOfTheChair) {
    PersonMotion m;
    PersonTargets seated;
    seated.sitting = true;
    updatePersonMotion(seated, {}, {0, 0, 1}, 1.0f / 60.0f, m);
    std::vector<FigurePart> parts;
    buildPerson(m, FigureLook{}, 0.0, 0.0f, parts);
    for (const FigurePiece shoe : {FigurePiece::LeftShoe, FigurePiece::RightShoe}) {
        const Vec3 at = pieceAt(parts, shoe, {});
        EXPECT_NEAR(at.y, LegMeasures::kAnkle - 0.045f, 0.01f);
        EXPECT_GT(at.z, 0.4f);
    }
}

// Clapping brings the hands together in front of the chest and apart again, several times a
// second; talking moves the right hand while the left one hangs.
TEST(FigureMotion, ClappingHandsMeetInFrontAndTalkingHandsMove) {
    PersonTargets clapping;
    clapping.clapping = true;
    PersonMotion m;
    updatePersonMotion(clapping, {}, {0, 0, 1}, 1.0f / 60.0f, m);
    float nearest = 1e9f, farthest = 0.0f;
    int meetings = 0;
    bool together = false;
    for (int f = 0; f < 60; ++f) {
        std::vector<FigurePart> parts;
        buildPerson(m, FigureLook{}, f / 60.0, 0.0f, parts);
        const Vec3 left = pieceAt(parts, FigurePiece::LeftHand, {}), right = pieceAt(parts, FigurePiece::RightHand, {});
        const float apart = glm::length(left - right);
        nearest = std::min(nearest, apart), farthest = std::max(farthest, apart);
        if (apart < 0.09f && !together) ++meetings;
        together = apart < 0.09f;
        EXPECT_GT(left.z, 0.2f) << "in front of the body";
        EXPECT_GT(left.y, 0.9f) << "above the waist";
    }
    EXPECT_LT(nearest, 0.08f);
    EXPECT_GT(farthest, 0.14f);
    EXPECT_GE(meetings, 2) << "claps in one second";

    PersonTargets talking;
    talking.talking = true;
    PersonMotion t;
    updatePersonMotion(talking, {}, {0, 0, 1}, 1.0f / 60.0f, t);
    Vec3 rightLow{1e9f}, rightHigh{-1e9f}, leftLow{1e9f}, leftHigh{-1e9f};
    for (int f = 0; f < 120; ++f) {
        std::vector<FigurePart> parts;
        buildPerson(t, FigureLook{}, f / 60.0, 0.0f, parts);
        const Vec3 r = pieceAt(parts, FigurePiece::RightHand, {}), l = pieceAt(parts, FigurePiece::LeftHand, {});
        rightLow = glm::min(rightLow, r), rightHigh = glm::max(rightHigh, r);
        leftLow = glm::min(leftLow, l), leftHigh = glm::max(leftHigh, l);
    }
    EXPECT_GT(rightHigh.y - rightLow.y, 0.05f) << "the speaking hand gestures";
    EXPECT_LT(leftHigh.y - leftLow.y, 0.03f) << "the other one rests";
}

TEST(FigureStyle, TheCastDressesByRoleAndHiresKeepTheirHaircut) {
    struct Case {
        const char* clothes;
        Outfit outfit;
    };
    const std::vector<Case> cases{
        {"clothesboss", Outfit::Suit},   {"clothesplayer", Outfit::Blazer}, {"clothesJack", Outfit::Shirt},
        {"clothesjack", Outfit::Casual}, {"clothesMaya", Outfit::Shirt},    {"development", Outfit::Casual},
    };
    for (const Case& c : cases) EXPECT_EQ(figureStyleFor(c.clothes, "anyone").outfit, c.outfit) << c.clothes;
    for (const char* name : {"Jack", "Freya", "Harry", "Lilly", "Sophie", "Maya"}) {
        const std::string candidate = std::string("clothes") + name;
        std::string hire = candidate;
        hire[7] = static_cast<char>(std::tolower(static_cast<unsigned char>(hire[7])));
        EXPECT_EQ(figureStyleFor(candidate, "a").hair, figureStyleFor(hire, "b").hair) << name;
    }
    // Someone the cast does not know (a coworker at a desk) looks the same every time.
    EXPECT_EQ(figureStyleFor("clothesstaff", "coworker3").hair, figureStyleFor("clothesstaff", "coworker3").hair);
    std::vector<int> seen(kHairStyleCount, 0);
    for (int i = 0; i < 60; ++i)
        ++seen[static_cast<std::size_t>(figureStyleFor("design", "coworker" + std::to_string(i)).hair)];
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }), 5)
        << "coworkers wear several haircuts";
}

// Every style of person stays within the budget of a figure on a software renderer.
TEST(FigureStyle, EachFigureIsAFewHundredToFifteenHundredTriangles) {
    std::vector<int> triangles(kPrimitiveShapeCount);
    for (int s = 0; s < kPrimitiveShapeCount; ++s)
        triangles[static_cast<std::size_t>(s)] =
            static_cast<int>(makePrimitive(static_cast<PrimitiveShape>(s)).indices.size() / 3);
    for (const Outfit outfit : {Outfit::Suit, Outfit::Blazer, Outfit::Shirt, Outfit::Casual})
        for (int h = 0; h < kHairStyleCount; ++h) {
            FigureLook look;
            look.style = {outfit, static_cast<Hair>(h), h % 2 == 0};
            std::vector<FigurePart> parts;
            buildPerson(PersonMotion{}, look, 1.0, 0.0f, parts);
            int total = 0;
            for (const FigurePart& p : parts) total += triangles[static_cast<std::size_t>(p.shape)];
            EXPECT_GE(total, 300) << static_cast<int>(outfit) << "/" << h;
            EXPECT_LE(total, 1500) << static_cast<int>(outfit) << "/" << h;
            EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                                    [](const FigurePart& p) { return p.piece == FigurePiece::Face; }),
                      1);
        }
}

// The face frames differ where they should: the mouth opens when speaking, the eyes close
// when blinking, and the skin around the features stays white so the skin colour shows.
TEST(FaceAtlas, FramesOpenTheMouthAndCloseTheEyes) {
    const RgbaImage atlas = paintFaceAtlas();
    ASSERT_FALSE(atlas.empty());
    // A point of the face (metres across and up from its centre) in a frame, as the head's
    // texture transform samples it.
    auto brightness = [&](FaceFrame frame, float x, float y) {
        const Vec4 t = faceFrameTransform(frame);
        const float u = 0.5f + x / 0.71f, v = (0.5f + y / 0.39f) * t.y + t.w;
        const int px = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
        const int py =
            std::clamp(atlas.height - 1 - static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
        const std::size_t i =
            (static_cast<std::size_t>(py) * static_cast<std::size_t>(atlas.width) + static_cast<std::size_t>(px)) * 4;
        return (atlas.pixels[i] + atlas.pixels[i + 1] + atlas.pixels[i + 2]) / 3;
    };
    const float eyeX = 0.04f, eyeY = 0.0245f, mouthY = -0.05f;  // the upper iris, above the lid's line
    EXPECT_LT(brightness(FaceFrame::Resting, eyeX, eyeY), 100) << "an open eye's iris";
    EXPECT_GT(brightness(FaceFrame::Blinking, eyeX, eyeY), 200) << "a shut eye shows its lid";
    EXPECT_LT(brightness(FaceFrame::Speaking, 0.0f, mouthY - 0.006f), 120) << "an open mouth";
    EXPECT_GT(brightness(FaceFrame::Resting, 0.0f, mouthY - 0.006f), 200) << "a closed one";
    for (const FaceFrame f : {FaceFrame::Resting, FaceFrame::Speaking, FaceFrame::Blinking}) {
        EXPECT_EQ(brightness(f, 0.0f, 0.1f), 255) << "forehead";
        EXPECT_EQ(brightness(f, 0.3f, 0.0f), 255) << "the back of the head";
    }
}

}  // namespace
}  // namespace td::test
