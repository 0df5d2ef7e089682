// Waypoint walkers, checked frame by frame against the plain-formula model in
// WalkerReference.h.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DirectorStandIn.h"
#include "WalkerReference.h"
#include "game/level/Day1.h"
#include "game/level/LevelControl.h"
#include "game/world/FlyingAi.h"
#include "game/world/FlyingAiGeneric.h"
#include "game/world/GizmosWayPointShower.h"
#include "platform/Animator.h"
#include "support/World.h"

namespace td::test {
namespace {

// Runs waypoint walkers inside a simulated World and checks their motion, recorded events and
// director calls. Helpers write a path as scene text and turn recorded events back into positions,
// rotations and animator steps. For the generic walker, GenericRun advances the World and then
// RefWalker by one frame and compares the two, so both must start from the same pose and cover the
// same frame time. The tour walker tests load a scene with a director and check what reaches it.
// Both fixtures load the walker disabled, run one frame and then enable it, so frames are counted
// from the enabling.
constexpr float kDt = 1.0f / 60.0f;
// Serves both for positions in world units and for yaw in radians; it leaves room for rounding
// that builds up over hundreds of frames.
constexpr float kTol = 2e-3f;

// Children are named by index, so the second point of "path" is found as "path/w1". Waypoints lie
// at height 0 and turn about the vertical axis alone, which is all that RefPoint can express.
std::string pathText(const std::string& name, const std::vector<RefPoint>& points) {
    std::ostringstream s;
    s << "object " << name << " {\n";
    for (std::size_t i = 0; i < points.size(); ++i)
        s << "  object w" << i << " { pos " << points[i].x << " 0 " << points[i].z << "; rot 0 " << points[i].yawDeg
          << " 0 }\n";
    s << "}\n";
    return s.str();
}

// Rotates +Z and measures it as atan2(x, z), the convention of RefWalker::yaw: 0 looks along +Z
// and +pi/2 along +X. The result lies between -pi and pi, so differences have to go through
// wrapAngle.
float yawOf(const GameObject& o) {
    const Vec3 f = o.transform().rotation() * Vec3{0, 0, 1};
    return std::atan2(f.x, f.z);
}

// Brackets and commas all end a number, and an empty piece is skipped: "[1,2,3]" gives 1, 2, 3. A
// number with no delimiter after it would be dropped, so the text must end with a bracket.
std::vector<float> numbers(const std::string& json) {
    std::vector<float> out;
    std::string cur;
    for (char c : json) {
        if (c == '[' || c == ']' || c == ',') {
            if (!cur.empty()) out.push_back(std::stof(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

struct Place {
    Vec3 pos;
    Quat rot;
};

std::vector<Place> placements(const World& w, const std::string& obj) {
    std::vector<Place> out;
    for (const auto& e : w.events("place", obj)) {
        const auto p = numbers(e.get("pos")), r = numbers(e.get("rot"));
        // Quat takes w first, while the event lists it last, hence r[3] before the other three.
        out.push_back({{p[0], p[1], p[2]}, Quat{r[3], r[0], r[1], r[2]}});
    }
    return out;
}

// Flattens the animator events to one string each, such as "walk=true" or "play Sit", so that a
// test can compare content and order at once.
std::vector<std::string> animOps(const World& w, const std::string& obj) {
    std::vector<std::string> out;
    for (const auto& e : w.events("anim", obj))
        out.push_back(e.get("op") == "play" ? "play " + e.get("name") : e.get("name") + "=" + e.get("value"));
    return out;
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between them, so 1e-5 lets through a difference of about half a
// degree.
void expectSameRotation(Quat a, Quat b, const std::string& what) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << what;
}

// One generic walker on one path, run next to its reference.
struct GenericRun {
    // The settings down to rotationSpeed must be filled in before start(), which writes them into
    // the scene; the reference reads the same values, so changing one later would part the two.
    std::vector<RefPoint> points;
    int posNo = 0;
    bool sitting = false;
    float moveSpeed = 4.0f;
    float rotationSpeed = 3.0f;

    World w;
    FlyingAiGeneric* walker = nullptr;
    RefWalker ref;
    // Holds one entry per frame run, repeats included, so a test can see both the order of the
    // waypoints and how many frames each took.
    std::vector<int> pointerAfterFrame;

    // Needs posNo to be a valid index into points, since the reference is placed on that waypoint.
    void start() {
        w.load(pathText("path", points) +
               "object walker { comp Animator { } comp FlyingAiGeneric { enabled false; WayPoints path; MoveSpeed " +
               std::to_string(moveSpeed) + "; RotationSpeed " + std::to_string(rotationSpeed) + "; posNo " +
               std::to_string(posNo) + "; sitting " + (sitting ? "true" : "false") + " } }\n");
        walker = w.obj("walker").get<FlyingAiGeneric>();
        w.frames(1);
        // Enabling comes after the first frame, so the next frame is the first walking frame for
        // the walker as for the reference.
        walker->setEnabled(true);
        ref.placeOn(points[static_cast<std::size_t>(posNo)]);
        ref.pointer = posNo;
    }

    // The reference's frame: arrival, then steering toward `pointer`.
    void referenceFrame() {
        if (!ref.enabled) return;
        const int n = static_cast<int>(points.size());
        // The distance is taken before this frame's step, so an arrival is noticed in the frame
        // after the step that crossed the radius.
        ref.lastDistance = ref.distanceTo(points[static_cast<std::size_t>(ref.pointer)]);
        // Closer to the radius than this, rounding could make walker and reference arrive a frame
        // apart and fail the comparison for no real reason. A path that trips this needs its
        // points shifted slightly.
        ASSERT_GT(std::abs(ref.lastDistance - 3.0f), 1e-3f) << "the path puts an arrival on the edge of the radius";
        // At most one waypoint is passed per frame, even if the next one is within the radius too.
        if (ref.lastDistance <= 3.0f) {
            ++ref.pointer;
            // The walk ends when the pointer comes to the last index, that is, on arriving at the
            // second-to-last waypoint. Without sitting the frame still goes on to steer, so the
            // walker takes one more step toward the last one.
            if (ref.pointer == n - 1) {
                ref.enabled = false;
                if (sitting) return ref.placeOn(points[static_cast<std::size_t>(ref.pointer)]);  // and stays
            }
        }
        ref.turnAndStep(points[static_cast<std::size_t>(ref.pointer)], kDt, rotationSpeed, moveSpeed);
    }

    // Runs frame by frame until the walker stops (or `maxFrames`), comparing each frame.
    void runToEnd(int maxFrames = 3000) {
        for (int f = 0; f < maxFrames && walker->enabled(); ++f) {
            const bool wasEnabled = ref.enabled;
            // The World's default frame has to last kDt, because the reference steps by that
            // amount.
            w.frames(1);
            referenceFrame();
            // A fatal assertion in referenceFrame() leaves just that function, so the failure has
            // to be looked for here to end the run.
            if (::testing::Test::HasFatalFailure()) return;
            pointerAfterFrame.push_back(walker->pointer);
            ASSERT_EQ(walker->pointer, ref.pointer) << "frame " << f;
            ASSERT_EQ(walker->enabled(), ref.enabled) << "frame " << f;
            const GameObject& o = w.obj("walker");
            ASSERT_NEAR(o.transform().position().x, ref.x, kTol) << "frame " << f;
            ASSERT_NEAR(o.transform().position().z, ref.z, kTol) << "frame " << f;
            // Wrapping the difference keeps yaws on either side of pi close: 3.141 and -3.141
            // differ by 6.282, which wraps to about -0.001.
            ASSERT_NEAR(wrapAngle(yawOf(o) - ref.yaw), 0.0f, kTol) << "frame " << f;
            if (!wasEnabled) break;
        }
    }
};

// The odd 10.03 keeps the first arrival off the edge of the radius. A step is 4/60 of a unit, so
// with a plain 10 the walker would be exactly 3 away after 105 steps; with 10.03 it is 3.03 away
// then and 2.96 a step later.
const std::vector<RefPoint> kFourPoints = {{0, 0, 0}, {0, 10.03f, 0}, {8, 16, 45}, {9, 18, 90}};

TEST(Walkers, ASittingWalkerReachesZeroOneTwoThenSitsExactlyOnTheSeat) {
    GenericRun run;
    run.points = kFourPoints;
    run.sitting = true;
    run.start();
    run.runToEnd();
    ASSERT_FALSE(run.walker->enabled()) << "it stops";

    // It took waypoints 0, 1 and 2 in turn.
    std::vector<int> reached;
    // Folds runs of the same value, as the pointer stays put for many frames between arrivals. It
    // names the waypoint headed for, so a 1 means that waypoint 0 has been reached.
    for (int p : run.pointerAfterFrame)
        if (reached.empty() || reached.back() != p) reached.push_back(p);
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3}));

    // Placed on waypoint 0 at the start, and on the seat with the seat's rotation at the end.
    const auto places = placements(run.w, "walker");
    // Two events come from the start and two from sitting down; the walker that does not sit
    // records just the first two.
    ASSERT_EQ(places.size(), 4u);
    const Transform& seat = run.w.obj("path/w3").transform();
    EXPECT_EQ(places[3].pos, seat.position());
    expectSameRotation(places[3].rot, seat.rotation(), "the seat's rotation");
    expectSameRotation(places[2].rot, seat.rotation(), "rotation first, then position");

    EXPECT_EQ(animOps(run.w, "walker"),
              (std::vector<std::string>{"sit=false", "walk=true", "sit=true", "walk=false", "play Sit"}));

    const Vec3 rest = run.w.obj("walker").transform().position();
    run.w.frames(60);
    EXPECT_EQ(run.w.obj("walker").transform().position(), rest) << "a stopped walker does nothing";
}

// However long the frame in which it arrives, a sitting walker ends on its seat, facing as
// the seat does: at a low frame rate the turn of that frame is a whole one and the step a long
// stride, and neither may move it off the chair.
TEST(Walkers, ASeatedWalkerStaysOnTheSeatWithItsRotationAtAnyFrameRate) {
    // At 7 frames a second, frame time times RotationSpeed is 10/7, clamped to a whole turn, and
    // the stride is 4/7 of a unit. At 60 the same walker turns by a sixth and steps 0.067.
    const double rates[] = {7.0, 30.0, 60.0};
    for (double fps : rates) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        GenericRun run;
        run.points = kFourPoints;
        run.sitting = true;
        run.rotationSpeed = 10.0f;
        run.start();
        // The frames are run directly rather than through runToEnd(), whose reference is fixed to
        // a step of kDt.
        for (int f = 0; f < 2000 && run.walker->enabled(); ++f) run.w.frames(1, fps);
        ASSERT_FALSE(run.walker->enabled()) << "it sat down";
        // A few frames beyond the stop show that no leftover steering shifts it afterwards.
        run.w.frames(3, fps);
        const Transform& seat = run.w.obj("path/w3").transform();
        const Transform& self = run.w.obj("walker").transform();
        EXPECT_EQ(self.position(), seat.position());
        expectSameRotation(self.rotation(), seat.rotation(), "the seat's rotation");
    }
}

// The walker keeps where the waypoint it heads for is; moving that waypoint, or the whole
// path, on the way turns it toward where the waypoint is now, as the reference does.
TEST(Walkers, AWaypointOrItsPathMovedOnTheWayIsHeadedForWhereItIsNow) {
    struct Case {
        const char* what;
        const char* moved;
        Vec3 by;
    };
    const Case cases[] = {
        {"the waypoint headed for", "path/w1", {4.0f, 0.0f, 0.0f}},
        {"the whole path", "path", {-2.0f, 0.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GenericRun r;
        r.points = kFourPoints;
        r.start();
        // Twenty frames cover about 1.3 units, so the walker has left waypoint 0 and is still some
        // 8.7 away from waypoint 1.
        r.runToEnd(20);
        ASSERT_EQ(r.walker->pointer, 1) << "still on the way to the first waypoint";
        Transform& t = r.w.obj(c.moved).transform();
        // Moving the parent carries its waypoints along, although their own local positions do not
        // change.
        t.setLocalPosition(t.localPosition() + c.by);
        const bool wholePath = std::string(c.moved) == "path";
        // The reference's points get the same shift: all four for the whole path, index 1 alone
        // for the single waypoint. Otherwise the two would be heading for different places.
        for (std::size_t i = wholePath ? 0 : 1; i < (wholePath ? r.points.size() : 2); ++i) {
            r.points[i].x += c.by.x;
            r.points[i].z += c.by.z;
        }
        // Picks up from the current pose and pointer of both sides, so a walker still steering for
        // the old place would fall out of step within a few frames.
        r.runToEnd();
        EXPECT_FALSE(r.walker->enabled()) << "walked to the end";
    }
}

TEST(Walkers, WithoutSittingItStopsNearTheSecondToLastAndLeavesItsFlags) {
    GenericRun run;
    run.points = kFourPoints;
    run.start();
    run.runToEnd();
    ASSERT_FALSE(run.walker->enabled());
    EXPECT_EQ(run.walker->pointer, 3);
    const Vec3 at = run.w.obj("walker").transform().position();
    // Arrival is within 3 units, and the step taken in that same frame can add 4/60, which gives a
    // limit of about 3.07.
    EXPECT_LE(glm::distance(at, run.w.obj("path/w2").transform().position()), 3.0f + 4.0f * kDt);
    EXPECT_TRUE(animOps(run.w, "walker").empty());
    EXPECT_EQ(placements(run.w, "walker").size(), 2u) << "only the placement at the start";
}

TEST(Walkers, APathOfStartPlusTwoSitsInTheFirstFrame) {
    GenericRun run;
    // Starting on waypoint 1 of three, the walker is at distance 0 at once; the pointer goes to 2,
    // the last index, and the seat is taken in that frame.
    run.points = {{5, 5, 0}, {0, 0, 30}, {20, 0, 180}};
    run.posNo = 1;
    run.sitting = true;
    run.start();
    run.runToEnd(1);
    EXPECT_FALSE(run.walker->enabled());
    EXPECT_EQ(placements(run.w, "walker").back().pos, run.w.obj("path/w2").transform().position());
    EXPECT_EQ(animOps(run.w, "walker").back(), "play Sit");
}

TEST(Walkers, WaypointsCloserThanTheRadiusArePassedInConsecutiveFrames) {
    GenericRun run;
    // Along z the distances seen in the first three frames are 0, then about 0.93, then about
    // 1.87, all inside the radius. The far points keep the pointer from reaching the last index.
    run.points = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 20, 0}, {0, 30, 0}};
    run.start();
    run.runToEnd(3);
    EXPECT_EQ(run.pointerAfterFrame, (std::vector<int>{1, 2, 3}));
}

// How fast it turns: the fraction of the remaining turn is frame time x RotationSpeed, at most 1.
struct TurnCase {
    // The expected fraction is rotationSpeed / 60, capped at 1: a speed of 1 closes 1/60 of the
    // turn, while 60 and 500 both close it whole.
    float rotationSpeed;
    float expectedFraction;
};
class WalkerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(WalkerTurn, ClosesTheClampedFractionOfTheTurnInAFrame) {
    GenericRun run;
    run.points = {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {30, 30, 0}};
    run.rotationSpeed = GetParam().rotationSpeed;
    run.start();
    // In this one frame the walker passes waypoint 0, on which it stands, and turns toward
    // waypoint 1 before it steps, so the angle is still measured from the origin.
    run.w.frames(1);
    const float wanted = kPi / 4.0f;  // toward (10, 10) from the origin
    EXPECT_NEAR(yawOf(run.w.obj("walker")), wanted * GetParam().expectedFraction, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rates, WalkerTurn,
                         ::testing::Values(TurnCase{1.0f, 1.0f / 60.0f}, TurnCase{60.0f, 1.0f}, TurnCase{500.0f, 1.0f},
                                           TurnCase{0.0f, 0.0f}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the speed
                             // is cut to a whole number. Two speeds with the same whole part would
                             // clash.
                             return "rotationSpeed" + std::to_string(static_cast<int>(info.param.rotationSpeed));
                         });

// --- the tour walker ----------------------------------------------------------------------

struct TourWalk {
    World w;
    FlyingAi* walker = nullptr;
    DirectorStandIn* director = nullptr;

    // The flags are pasted into the FlyingAi component as scene text, so they must be fields
    // separated by semicolons. No frame is run after the enabling, which lets a test look at what
    // enabling does by itself.
    void load(const std::vector<RefPoint>& points, const std::string& flags) {
        w.load("object Director { comp DirectorStandIn { } }\n" + pathText("path", points) +
               pathText("path2", {{50, 50, 0}, {60, 50, 90}, {70, 50, 90}, {80, 50, 90}}) +
               "object walker { comp AudioSource { } comp FlyingAi { enabled false; WayPoints path; MoveSpeed 4; "
               "RotationSpeed 3; walking walker; " +
               flags + " } }\n");
        walker = w.obj("walker").get<FlyingAi>();
        director = w.obj("Director").get<DirectorStandIn>();
        w.frames(1);
        walker->setEnabled(true);
    }
    // Counts the walker's own audio events with this op; each comparison adds 0 or 1.
    int audio(const std::string& op) const {
        int n = 0;
        for (const auto& e : w.events("audio", "walker")) n += e.get("op") == op;
        return n;
    }
};

const std::vector<RefPoint> kFivePoints = {{0, 0, 0}, {0, 10.03f, 0}, {8, 18, 30}, {16, 26, 60}, {24, 34, 90}};

TEST(TourWalker, SecondLastWalkerCallsCamOnFrontAtWaypointTwoAndEndsAtThree) {
    // The reference: the frames at which it comes within 3 units of each waypoint.
    RefWalker ref;
    ref.placeOn(kFivePoints[0]);
    int camFrame = -1, endFrame = -1;
    for (int f = 0; f < 3000 && endFrame < 0; ++f) {
        const float d = ref.distanceTo(kFivePoints[static_cast<std::size_t>(ref.pointer)]);
        ASSERT_GT(std::abs(d - 3.0f), 1e-3f) << "an arrival on the edge of the radius, frame " << f;
        if (d <= 3.0f) {
            ++ref.pointer;
            // Pointer 3 means that waypoint 2 has just been reached, the moment the front camera
            // is due.
            if (ref.pointer == 3) camFrame = f;
            if (ref.pointer == 4) {  // faces waypoint 3, then the frame's steering goes on
                endFrame = f;
                // The heading is set to 60 degrees at once, and the steering below then turns it
                // toward waypoint 4 and steps. Leaving out either part would put the final
                // position off.
                ref.yaw = kFivePoints[3].yawDeg * kPi / 180.0f;
            }
        }
        ref.turnAndStep(kFivePoints[static_cast<std::size_t>(ref.pointer)], kDt, 3.0f, 4.0f);
    }
    // Also fails if the reference never got to the end, as both frames would then still be -1.
    ASSERT_GT(endFrame, camFrame);

    TourWalk t;
    t.load(kFivePoints, "secondLastpos true");
    int sawCam = -1;
    for (int f = 0; f <= endFrame; ++f) {
        t.w.frames(1);
        // Keeps the first frame after which the director has been called; f counts from the
        // enabling, just as in the reference loop.
        if (sawCam < 0 && !t.director->calls.empty()) sawCam = f;
    }
    EXPECT_EQ(sawCam, camFrame);
    EXPECT_EQ(t.director->calls, std::vector<std::string>{"CamOnFront"});
    EXPECT_FALSE(t.walker->enabled());
    EXPECT_EQ(t.walker->pointer, 4);
    expectSameRotation(placements(t.w, "walker").back().rot, t.w.obj("path/w3").transform().rotation(),
                       "faces waypoint 3");
    EXPECT_EQ(t.audio("play"), 1);
    EXPECT_EQ(t.audio("stop"), 1);
    EXPECT_NEAR(t.w.obj("walker").transform().position().x, ref.x, kTol);
    EXPECT_NEAR(t.w.obj("walker").transform().position().z, ref.z, kTol);
}

TEST(TourWalker, WithFunctiononItAlsoMovesTheTourCameraOnAtTheEnd) {
    TourWalk t;
    t.load(kFivePoints, "secondLastpos true; functionon true");
    // The path is about 44 units long, some 11 seconds at speed 4, so 3000 frames leave ample time
    // to finish.
    t.w.frames(3000);
    EXPECT_EQ(t.director->calls, (std::vector<std::string>{"CamOnFront", "DepartmentWiseCamOn"}));
    bool logged = false;
    for (const auto& e : t.w.events("log")) logged |= e.get("text") == "Cam Shift Function";
    EXPECT_TRUE(logged);
}

TEST(TourWalker, LastPostWalkerWalksToTheVeryLastWaypoint) {
    TourWalk t;
    t.load(kFivePoints, "lastPost true");
    t.w.frames(3000);
    EXPECT_FALSE(t.walker->enabled());
    // The pointer ends one past the last index of the five waypoints, so it must not be used to
    // look up a waypoint after the stop.
    EXPECT_EQ(t.walker->pointer, 5);
    EXPECT_LE(glm::distance(t.w.obj("walker").transform().position(), t.w.obj("path/w4").transform().position()), 3.1f);
    expectSameRotation(placements(t.w, "walker").back().rot, t.w.obj("path/w4").transform().rotation(),
                       "faces the last");
    EXPECT_TRUE(t.director->calls.empty());
    EXPECT_EQ(t.audio("stop"), 1);
}

TEST(TourWalker, EnablingAgainWithANewPathJumpsToItsStartAndRestartsTheFootsteps) {
    TourWalk t;
    t.load(kFivePoints, "secondLastpos true; posNo 1");
    // Checked before any further frame: enabling alone puts the walker on waypoint posNo.
    EXPECT_EQ(t.w.obj("walker").transform().position(), t.w.obj("path/w1").transform().position());
    t.w.frames(20);
    t.walker->setEnabled(true);  // already enabled: no restart
    EXPECT_EQ(placements(t.w, "walker").size(), 2u);

    // Enabling takes effect on a change from disabled, so the walker has to be switched off before
    // it can restart on the new path.
    t.walker->setEnabled(false);
    t.walker->WayPoints = &t.w.obj("path2");
    t.walker->setEnabled(true);
    EXPECT_EQ(t.w.obj("walker").transform().position(), t.w.obj("path2/w1").transform().position());
    expectSameRotation(t.w.obj("walker").transform().rotation(), t.w.obj("path2/w1").transform().rotation(),
                       "its rotation");
    EXPECT_EQ(t.walker->pointer, 1);
    EXPECT_EQ(t.audio("play"), 2);
}

TEST(TourWalker, WithNeitherFlagItKeepsSteeringAroundItsStart) {
    TourWalk t;
    t.load(kFivePoints, "");
    // Ten seconds would carry it 40 units in a straight line, so staying near the start shows that
    // it keeps turning back.
    t.w.frames(600);
    EXPECT_TRUE(t.walker->enabled());
    EXPECT_EQ(t.walker->pointer, 0);
    EXPECT_LE(glm::distance(t.w.obj("walker").transform().position(), Vec3{0, 0, 0}), 3.1f);
}

// The director's own boss and designer stop with "Idle" when their tour walk ends.
TEST(TourWalker, TheEndPlaysIdleOnTheDirectorsBossOrDesigner) {
    for (const char* flags : {"secondLastpos true", "lastPost true"}) {
        // Each flag gets a fresh World, so the events of one walk cannot show up in the other.
        World w;
        w.load(
            "object GameController { comp LevelControl { } }\n"
            "object boss { comp Animator { } }\nobject designer { comp Animator { } }\n" +
            pathText("path", kFivePoints) +
            "object walker { comp FlyingAi { enabled false; WayPoints path; MoveSpeed 4; RotationSpeed 3; " + flags +
            " } }\n");
        // The day-1 bindings are set here: the day's own scene rows are not this test's business.
        auto* director = w.obj("GameController").get<LevelControl>();
        (*director)[day1::kDay.bossGuide] = &w.obj("boss");
        (*director)[day1::kDay.designerGuide] = &w.obj("designer");
        w.frames(1);
        w.obj("walker").get<FlyingAi>()->setEnabled(true);
        w.frames(3000);
        // secondLastpos belongs to the boss and lastPost to the designer; the other guide must get
        // no animator call at all.
        const bool boss = std::string(flags) == "secondLastpos true";
        EXPECT_EQ(animOps(w, boss ? "boss" : "designer"), std::vector<std::string>{"play Idle"}) << flags;
        EXPECT_TRUE(animOps(w, boss ? "designer" : "boss").empty()) << flags;
    }
}

TEST(Walkers, APathTooShortForTheWalkerStopsItWithAWarningInsteadOfReadingPastTheEnd) {
    GenericRun run;
    run.points = {{0, 0, 0}};  // posNo 0 needs at least two waypoints
    run.start();
    // The reference is left out here, as it looks up points[pointer] and needs a waypoint after
    // the first one.
    run.w.frames(5);
    bool warned = false;
    for (const auto& e : run.w.events("log")) warned |= e.get("text").find("has no waypoint 1") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(run.walker->pointer, 1);
}

TEST(WaypointGuide, LinesBetweenWaypointsCyanFirstGreenLastCubesBetween) {
    World w;
    w.load(pathText("path", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    auto& guide = w.obj("path").addComponent("GizmosWayPointShower");
    // Magenta differs from the cyan and green of the two ends, so a cube drawn in an end's colour
    // would show.
    static_cast<GizmosWayPointShower&>(guide).GizmosColor = {1, 0, 1, 1};
    const auto shapes = static_cast<GizmosWayPointShower&>(guide).guides();
    // Four waypoints give three lines and four markers. The lines come first at 0 to 2, then the
    // markers in path order at 3 to 6, so index 3 is the first waypoint and index 6 the last.
    ASSERT_EQ(shapes.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shapes[static_cast<std::size_t>(i)].kind, GuideShape::Kind::Line);
        EXPECT_EQ(shapes[static_cast<std::size_t>(i)].to,
                  w.obj("path/w" + std::to_string(i + 1)).transform().position());
    }
    EXPECT_EQ(shapes[3].kind, GuideShape::Kind::Sphere);
    EXPECT_EQ(shapes[3].color, Vec4(0, 1, 1, 1));
    EXPECT_EQ(shapes[4].kind, GuideShape::Kind::Cube);
    EXPECT_EQ(shapes[4].color, Vec4(1, 0, 1, 1));
    EXPECT_EQ(shapes[6].kind, GuideShape::Kind::Sphere);
    EXPECT_EQ(shapes[6].color, Vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace td::test
