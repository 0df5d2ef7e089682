// Finding the way across the floor, steering the stick along it, and the script's walkto.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "app/runner/ScriptedWalk.h"
#include "game/world/Navigation.h"
#include "game/world/PathSteering.h"
#include "support/World.h"

namespace td::test {
namespace {

GroundBox box(Vec2 center, Vec2 half) { return {center, {1, 0}, {0, 1}, half}; }

// Two rooms split by a wall along z = 0 from x = -10 to x = 6; the way round is past x = 6.
const std::vector<GroundBox> kSplitRooms = {
    box({-2, 0}, {8, 0.1f}),                               // the splitting wall
    box({0, 10}, {10, 0.1f}),  box({0, -10}, {10, 0.1f}),  // north and south walls
    box({-10, 0}, {0.1f, 10}), box({10, 0}, {0.1f, 10}),   // west and east walls
};

float lengthOf(Vec2 from, const std::vector<Vec2>& path) {
    float len = 0.0f;
    for (Vec2 p : path) {
        len += glm::length(p - from);
        from = p;
    }
    return len;
}

float clearanceAlong(Vec2 from, const std::vector<Vec2>& path, const std::vector<GroundBox>& boxes) {
    float least = 1e9f;
    for (Vec2 p : path) {
        for (int s = 0; s <= 50; ++s) {
            const Vec2 q = from + (p - from) * (static_cast<float>(s) / 50.0f);
            for (const auto& b : boxes) least = std::min(least, distanceTo(b, q));
        }
        from = p;
    }
    return least;
}

TEST(Navigation, TheWayGoesRoundTheWallAndIsAboutAsShortAsTheWayCanBe) {
    Navigation nav;
    nav.build(kSplitRooms, {});
    const Vec2 from{-5, -3}, to{-5, 3};
    const auto path = nav.planPath(from, to);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), to);
    EXPECT_GE(clearanceAlong(from, path, kSplitRooms), 0.45f - 0.25f * 0.75f) << "keeps clear of the walls";
    // Round the wall's end (6.1, 0) keeping the clearance: a little more than the two straight legs.
    const float legs = 2.0f * std::hypot(11.1f + 0.45f, 3.0f);
    EXPECT_GT(lengthOf(from, path), legs - 0.5f);
    EXPECT_LT(lengthOf(from, path), legs * 1.08f);
    EXPECT_LE(path.size(), 4u) << "straightened to its corners";
}

// The grid's own corner, as the grid is laid out: the boxes' corners less the border.
Vec2 gridOrigin(const std::vector<GroundBox>& boxes, const NavSettings& s) {
    Vec2 lo{1e30f};
    for (const GroundBox& b : boxes)
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                lo = glm::min(lo, b.center + b.axisX * (sx * b.half.x) + b.axisZ * (sz * b.half.y));
    return lo - Vec2{s.border};
}

// Every cell of the grid against the plain rule: blocked exactly when its centre is within the
// clearance of some box. Turned boxes, touching and overlapping ones, and a sheared one.
TEST(Navigation, ACellIsBlockedExactlyWhenItsCentreIsWithinTheClearanceOfABox) {
    std::vector<GroundBox> boxes = kSplitRooms;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-9.0f, 9.0f), size(0.05f, 2.0f), angle(0.0f, 6.2831853f);
    for (int i = 0; i < 40; ++i) {
        const float a = angle(random);
        boxes.push_back({{place(random), place(random)},
                         {std::cos(a), std::sin(a)},
                         {-std::sin(a), std::cos(a)},
                         {size(random), size(random)}});
    }
    boxes.push_back({{3, 3}, {1, 0}, {0.6f, 0.8f}, {1, 1}});  // axes not at right angles
    const NavSettings settings;
    Navigation nav;
    nav.build(boxes, {}, settings);
    const Vec2 origin = gridOrigin(boxes, settings);
    int blocked = 0, cells = 0;
    for (float z = origin.y + settings.cellSize * 0.5f; z < 11.0f; z += settings.cellSize)
        for (float x = origin.x + settings.cellSize * 0.5f; x < 11.0f; x += settings.cellSize) {
            const Vec2 p{x, z};
            bool near = false;
            for (const GroundBox& b : boxes) near = near || distanceTo(b, p) < settings.clearance;
            ASSERT_EQ(nav.blocked(p), near) << "cell at " << x << ", " << z;
            blocked += near;
            ++cells;
        }
    EXPECT_GT(blocked, cells / 10);
    EXPECT_LT(blocked, cells);
}

// Building again from the same boxes keeps the grid; a box that moved, one more box or other
// settings make a new one.
TEST(Navigation, ARebuildFollowsWhatChanged) {
    const Vec2 probe{0, 5};  // free in the split rooms
    struct Case {
        const char* what;
        std::vector<GroundBox> boxes;
        NavSettings settings;
        bool blocked;
    };
    std::vector<GroundBox> moved = kSplitRooms;
    moved[0].center = {0, 5};
    std::vector<GroundBox> added = kSplitRooms;
    added.push_back(box({0, 5.5f}, {1, 0.1f}));
    NavSettings wide;
    wide.clearance = 5.1f;
    const Case cases[] = {
        {"the same boxes", kSplitRooms, {}, false},    {"the wall moved onto the point", moved, {}, true},
        {"back as they were", kSplitRooms, {}, false}, {"a desk next to the point", added, {}, true},
        {"back again", kSplitRooms, {}, false},        {"a wider clearance", kSplitRooms, wide, true},
    };
    Navigation nav;
    for (const Case& c : cases) {
        nav.build(c.boxes, {}, c.settings);
        EXPECT_EQ(nav.blocked(probe), c.blocked) << c.what;
    }
}

TEST(Navigation, AStraightWayInTheOpenIsOneStep) {
    Navigation nav;
    nav.build(kSplitRooms, {});
    const auto path = nav.planPath(Vec2{-5, 3}, Vec2{5, 6});
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], Vec2(5, 6));
}

TEST(Navigation, AClosedRoomIsUnreachableAndAGoalInsideADeskMovesToItsEdge) {
    std::vector<GroundBox> boxes = kSplitRooms;
    // A closed cupboard room around (-5, -6), and a desk at (5, 5).
    for (const auto& b :
         {box({-5, -4}, {2, 0.1f}), box({-5, -8}, {2, 0.1f}), box({-7, -6}, {0.1f, 2}), box({-3, -6}, {0.1f, 2})})
        boxes.push_back(b);
    boxes.push_back(box({5, 5}, {1, 0.5f}));
    Navigation nav;
    nav.build(boxes, {});
    EXPECT_TRUE(nav.planPath(Vec2{-5, 3}, Vec2{-5, -6}).empty());
    const auto toDesk = nav.planPath(Vec2{-5, 3}, Vec2{5, 5});
    ASSERT_FALSE(toDesk.empty());
    EXPECT_LT(glm::length(toDesk.back() - Vec2(5, 5)), 1.5f);
    EXPECT_FALSE(nav.blocked(toDesk.back()));
    EXPECT_TRUE(Navigation{}.planPath(Vec2{0, 0}, Vec2{1, 1}).empty()) << "an unbuilt grid finds nothing";
}

TEST(PathSteering, TheStickPointsAtTheNextCornerEasesOffAndLetsGoOnArrival) {
    const StickFrame lookingNorth;  // camera along +Z: stick up is +Z, stick right is -X
    PathFollower follow({{0, 0, 4}, {-4, 0, 4}});
    Vec2 s = follow.steer({0, 0, 0}, lookingNorth);
    EXPECT_NEAR(s.x, 0.0f, 1e-6f);
    EXPECT_NEAR(s.y, 1.0f, 1e-6f);
    s = follow.steer({0, 0, 3.8f}, lookingNorth);  // corner taken: now toward -X, the screen's right
    EXPECT_EQ(follow.nextCorner(), 1u);
    EXPECT_NEAR(s.x, 1.0f, 1e-2f);
    s = follow.steer({-3.6f, 0, 4}, lookingNorth);
    EXPECT_LT(glm::length(s), 0.6f) << "eases off near the end";
    EXPECT_GE(glm::length(s), 0.35f - 1e-6f);
    EXPECT_EQ(follow.steer({-3.9f, 0, 4}, lookingNorth), Vec2(0.0f));
    EXPECT_TRUE(follow.arrived());
}

// --- walkto, end to end -------------------------------------------------------------------

const char* kOffice = R"(
object cam { pos 0 8 -12; rot 30 0 0; comp Camera { } }
object floor { pos 0 -0.5 0; comp BoxCollider { size 30 1 30 } }
object wallSplit { pos -2 1.5 0; comp BoxCollider { size 16 3 0.2 } }
object wallN { pos 0 1.5 10; comp BoxCollider { size 20 3 0.2 } }
object wallS { pos 0 1.5 -10; comp BoxCollider { size 20 3 0.2 } }
object wallW { pos -10 1.5 0; comp BoxCollider { size 0.2 3 20 } }
object wallE { pos 10 1.5 0; comp BoxCollider { size 0.2 3 20 } }
object bossseat { tag bossseat; pos -5 1 4; comp BoxCollider { isTrigger true; size 1.5 2 1.5 } }
object player { pos -5 0 -4; comp Body { } }
object walkPlayerControl { comp PlayerWalk { player player } }
)";

struct Walk {
    World w;
    ScriptedWalk walk{w.engine};
    float nearestWall = 1e9f;

    Walk() { w.load(kOffice); }
    void run(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && walk.state() == ScriptedWalk::State::Walking; ++f) {
            walk.tick();
            w.frames(1);
            const Vec3 p = w.obj("player").transform().position();
            for (const char* wall : {"wallSplit", "wallN", "wallS", "wallW", "wallE"})
                nearestWall = std::min(nearestWall,
                                       distanceTo(groundBox(w.obj(wall).get<BoxCollider>()->footprint()), {p.x, p.z}));
        }
    }
};

TEST(WalkTo, ThePlayerWalksRoundTheWallIntoTheZoneWithoutTouchingAWall) {
    Walk t;
    ASSERT_TRUE(t.walk.begin("bossseat"));
    t.run(30);
    EXPECT_EQ(t.walk.state(), ScriptedWalk::State::Arrived);
    EXPECT_EQ(t.w.events("zone", "bossseat").size(), 1u);
    EXPECT_GE(t.nearestWall, 0.35f - 1e-3f);
    EXPECT_EQ(t.w.engine.input().stick(), Vec2(0.0f)) << "lets go of the stick";
    // A straight walk would be 8; round the wall's end it is about 2 x 11.8.
    EXPECT_LT(t.w.engine.clock().gameTime, 2 * 12.5 / 3.5 + 2.0);
}

TEST(WalkTo, NoSuchObjectOrNoWayThereIsRefusedWithAReason) {
    Walk t;
    EXPECT_FALSE(t.walk.begin("nowhere"));
    t.w.obj("wallSplit").transform().setLocalScale({3, 1, 1});  // now the wall closes the room
    EXPECT_FALSE(t.walk.begin("bossseat"));
    std::vector<std::string> lines;
    for (const auto& e : t.w.events("log")) lines.push_back(e.get("text"));
    EXPECT_EQ(lines, (std::vector<std::string>{"walkto nowhere: no such object", "walkto bossseat: no way there"}));
}

TEST(WalkTo, WithTheWalkingControlsHiddenItWaitsStandingAndGoesOnWhenTheyAreShown) {
    Walk t;
    t.w.obj("walkPlayerControl").setActive(false);
    ASSERT_TRUE(t.walk.begin("bossseat"));
    t.run(2);
    EXPECT_EQ(t.w.obj("player").transform().position(), Vec3(-5, 0, -4));
    EXPECT_EQ(t.walk.state(), ScriptedWalk::State::Walking);
    t.w.obj("walkPlayerControl").setActive(true);
    t.run(30);
    EXPECT_EQ(t.walk.state(), ScriptedWalk::State::Arrived);
}

}  // namespace
}  // namespace td::test
