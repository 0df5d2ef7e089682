// The player's walking control, the on-screen joystick and the aim marker.
#include <gtest/gtest.h>

#include <string>

#include "game/world/AimMarker.h"
#include "game/world/GroundObstacles.h"
#include "game/world/PlayerWalk.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "support/World.h"

namespace td::test {
namespace {

// An office corner: the camera behind the player looking along +Z, a floor, a wall across
// +Z at z = 5 (0.2 thick, 10 wide), a desk to the right.
const char* kOffice = R"(
object cam { pos 0 3 -6; comp Camera { } }
object floor { pos 0 -0.5 0; comp BoxCollider { size 40 1 40 } }
object wall { pos 0 1.5 5; comp BoxCollider { size 10 3 0.2 } }
object zoneAhead { pos 0 1 3; comp BoxCollider { isTrigger true; size 2 2 2 } }
object player { comp Body { } comp Animator { } object hat { pos 0 1.8 0; comp BoxCollider { size 0.3 0.3 0.3 } } }
object walkPlayerControl { comp PlayerWalk { player player } }
)";

// Loads the office anew for each test, with the player at the origin and the near face of the wall
// at z = 4.9.
class Walking : public ::testing::Test {
protected:
    void SetUp() override { w.load(kOffice); }
    Vec3 at() { return w.obj("player").transform().position(); }
    // The stick stays pushed after this returns, so a later hold() has to change it or let it go
    // with {0, 0}.
    void hold(Vec2 stick, double seconds) {
        w.engine.input().setExternalStick(stick);
        w.run(seconds);
    }
    World w;
};

TEST_F(Walking, FullStickWalksAwayFromTheCameraAtWalkingPaceAndTurnsThatWay) {
    hold({0, 1}, 1.0);
    // One second at 3.5 units a second, which ends short of the wall.
    EXPECT_NEAR(at().z, 3.5f, 1e-3f);
    EXPECT_NEAR(at().x, 0.0f, 1e-4f);
    EXPECT_NEAR(at().y, 0.0f, 1e-6f) << "the floor under the feet does not lift the player";
    const Vec3 facing = w.obj("player").transform().forward();
    EXPECT_GT(facing.z, 0.99f);
    EXPECT_TRUE(w.obj("player").get<Animator>()->getBool("walk"));
    hold({0, 0}, 0.5);
    EXPECT_FALSE(w.obj("player").get<Animator>()->getBool("walk"));
}

// The expected direction is a unit vector on the floor; the test scales it by the distance walked.
struct CameraCase {
    float cameraYaw;
    Vec2 stick;
    Vec3 expectedDirection;
};
class StickFollowsTheCamera : public Walking, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(StickFollowsTheCamera, StickUpIsTheViewDirectionAndStickRightIsTheScreensRight) {
    w.obj("wall").setActive(false);
    // The camera also looks down by 20 degrees. The full distance is still expected, so the tilt
    // must neither slow the player nor push her into the floor.
    w.obj("cam").transform().setRotation(quatFromEulerDegrees({20, GetParam().cameraYaw, 0}));
    hold(GetParam().stick, 0.5);
    const Vec3 moved = at();
    // Half a second at 3.5 units a second makes 1.75. With yaw 0 the view runs along +Z and the
    // screen's right is -X, so stick right gives x = -1.75.
    EXPECT_NEAR(moved.x, GetParam().expectedDirection.x * 1.75f, 1e-3f);
    EXPECT_NEAR(moved.z, GetParam().expectedDirection.z * 1.75f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, StickFollowsTheCamera,
                         ::testing::Values(CameraCase{0, {0, 1}, {0, 0, 1}}, CameraCase{0, {1, 0}, {-1, 0, 0}},
                                           CameraCase{90, {0, 1}, {1, 0, 0}}, CameraCase{90, {1, 0}, {0, 0, 1}},
                                           CameraCase{180, {0, -1}, {0, 0, 1}}),
                         [](const auto& info) {
                             // The stick is spelled as a word because test names cannot hold signs
                             // or dots; yaw 90 with {1, 0} becomes "yaw90_stickRight".
                             const Vec2 s = info.param.stick;
                             const char* stick = s.y > 0 ? "Up" : s.y < 0 ? "Down" : s.x > 0 ? "Right" : "Left";
                             return "yaw" + std::to_string(static_cast<int>(info.param.cameraYaw)) + "_stick" + stick;
                         });

TEST_F(Walking, AWallStopsThePlayerAndItSlidesAlongIt) {
    hold({0, 1}, 3.0);
    // The wall's centre, less half its thickness, less the 0.35 the player's position keeps from
    // its face: 4.55. Three seconds of free walking would have reached 10.5.
    const float stop = 5.0f - 0.1f - 0.35f;
    EXPECT_NEAR(at().z, stop, 1e-3f);
    hold({-0.7071f, 0.7071f}, 1.0);  // up and to the screen's right: +X along the wall
    EXPECT_NEAR(at().z, stop, 1e-3f);
    // The part of the push along the wall survives at its own size, 3.5 x 0.7071 or about 2.47,
    // which is still within the wall's half width of 5.
    EXPECT_NEAR(at().x, 3.5f * 0.7071f, 2e-2f) << "slides at the pace along the wall";
    int entered = 0;
    // The trigger box spans z 2 to 4, so the player has gone right through it by the time she
    // stops at 4.55.
    for (const auto& e : w.events("zone", "zoneAhead")) entered += e.get("op") == "enter";
    EXPECT_EQ(entered, 1) << "zones are walked into, not bumped against";
}

TEST_F(Walking, EvenAtAFrightfulSpeedThePlayerDoesNotTunnelThroughTheWall) {
    // At 200 units a second a frame covers 3.33 units, many times the wall's thickness of 0.2. Two
    // unchecked steps would land at 6.67, past the wall.
    w.obj("walkPlayerControl").get<PlayerWalk>()->speed = 200.0f;
    for (int f = 0; f < 120; ++f) {
        // One frame at a time, so that even a brief pass through the wall is caught.
        hold({0, 1}, 1.0 / 60);
        ASSERT_LT(at().z, 5.0f - 0.1f) << "frame " << f;
    }
}

TEST_F(Walking, AHiddenControlAStickAtRestOrAPausedGameLeaveThePlayerStanding) {
    hold({0, 0}, 1.0);
    // Exact equality is meant: a stick at rest must not let the player drift at all.
    EXPECT_EQ(at(), Vec3(0.0f));
    w.obj("walkPlayerControl").setActive(false);
    hold({0, 1}, 1.0);
    EXPECT_EQ(at(), Vec3(0.0f));
    w.obj("walkPlayerControl").setActive(true);
    // The control is shown again by now, so the stopped clock alone has to hold the player.
    w.engine.setTimeScale(0.0);
    hold({0, 1}, 1.0);
    EXPECT_EQ(at(), Vec3(0.0f));
    w.engine.setTimeScale(1.0);
    hold({0, 1}, 0.1);
    // A tenth of a second at full pace is 0.35 units, just over the limit.
    EXPECT_GT(at().z, 0.3f) << "and walks again once shown and running";
}

// The control shown but its on-screen stick hidden (a day holding the player still while she
// listens): keys, pads and scripts push the stick from outside, and still she stands.
TEST(WalkingWithTheStickHidden, NothingWalksThePlayerWhileTheJoystickIsHidden) {
    World w;
    // Adds the joystick field to the shared office text. The position and length both come from
    // the old component text, so it must match kOffice exactly; otherwise find() returns npos and
    // replace() throws.
    w.load(std::string(kOffice).replace(std::string(kOffice).find("comp PlayerWalk { player player }"),
                                        std::string("comp PlayerWalk { player player }").size(),
                                        "comp PlayerWalk { player player; joystick joystick }") +
           "object joystick { }\n");
    auto at = [&] { return w.obj("player").transform().position(); };
    w.obj("joystick").setActive(false);
    w.engine.input().setExternalStick({0, 1});
    w.run(1.0);
    EXPECT_EQ(at(), Vec3(0.0f));
    EXPECT_FALSE(w.obj("player").get<Animator>()->getBool("walk")) << "nor do her legs";
    // The push from before is still in force, so showing the stick is the single change.
    w.obj("joystick").setActive(true);
    w.run(0.1);
    EXPECT_GT(at().z, 0.3f) << "the stick shown again, the same push walks her";
}

TEST(GroundObstacles, ACircleIsPushedOutOfARotatedBoxAlongTheShortestWay) {
    // The box is turned by 45 degrees, and its extents are 1 along axisX and 0.5 along the other
    // axis.
    const GroundBox box{{0, 0}, glm::normalize(Vec2{1, 1}), glm::normalize(Vec2{-1, 1}), {1, 0.5f}};
    Vec2 p{0.0f, 0.0f};  // dead centre: out through the nearer (long) side
    ASSERT_TRUE(pushOut(box, 0.25f, p));
    EXPECT_NEAR(distanceTo(box, p), 0.25f, 1e-5f);
    // No movement along axisX means that the circle left through the side 0.5 away, not the one 1
    // away.
    EXPECT_NEAR(glm::dot(p, box.axisX), 0.0f, 1e-5f);
    Vec2 far{5.0f, 5.0f};
    // The point is about 7.07 from the centre along axisX, well clear of the box, so there is
    // nothing to push.
    EXPECT_FALSE(pushOut(box, 0.25f, far));
}

// --- the on-screen joystick ----------------------------------------------------------------

const char* kStickScreen = R"(
object Canvas { comp Canvas { }
  object joystick { comp Rect { anchorMin 0 0; anchorMax 0 0; offsetMin 100 100; offsetMax 300 300 } comp Image { } comp Joystick { knob Canvas/joystick/knob }
    object knob { comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; offsetMin -30 -30; offsetMax 30 30 } comp Image { } }
  }
}
)";

class OnScreenStick : public ::testing::Test {
protected:
    void SetUp() override {
        w.load(kStickScreen);
        // Gives the canvas and joystick one frame before the first touch arrives.
        w.frames(1);
    }
    // Queues the event and runs a frame so that the joystick handles it before the test reads the
    // stick. The id tells fingers apart, and the phases of one drag must share it.
    void touch(Touch::Phase phase, Vec2 at, int id = 1) {
        w.engine.input().addTouch({id, phase, at});
        w.frames(1);
    }
    Vec2 stick() { return w.engine.input().stick(); }
    World w;
};

// The widget spans x 100-300 and, from the top of a 720-pixel screen, y 420-620.
TEST_F(OnScreenStick, DraggingInsideSetsTheStickAndLiftingTheFingerPutsItToRest) {
    // The exact centre of the widget, so touching down gives no deflection.
    touch(Touch::Phase::Began, {200, 520});
    EXPECT_EQ(stick(), Vec2(0.0f));
    touch(Touch::Phase::Moved, {250, 470});  // right and up on screen
    // 50 pixels from the centre over a half width of 100 gives 0.5. Touch y grows downward, so
    // 470, which is above 520, counts as a positive y.
    EXPECT_NEAR(stick().x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick().y, 0.5f, 1e-5f);
    // The knob follows the finger by the same 50 pixels, so its left edge goes from -30 to 20.
    EXPECT_NEAR(w.obj("Canvas/joystick/knob").get<Rect>()->offsetMin().x, -30.0f + 50.0f, 1e-4f);
    touch(Touch::Phase::Moved, {200, 800});  // far below: clamped to the disc
    // 280 pixels below the centre would be -2.8 without the clamp.
    EXPECT_NEAR(stick().y, -1.0f, 1e-5f);
    touch(Touch::Phase::Ended, {200, 800});
    EXPECT_EQ(stick(), Vec2(0.0f));
    EXPECT_NEAR(w.obj("Canvas/joystick/knob").get<Rect>()->offsetMin().x, -30.0f, 1e-6f);
}

TEST_F(OnScreenStick, ATouchOutsideIsNotTheSticksAndTheDraggedStickBeatsTheKeys) {
    w.engine.input().setExternalStick({1, 0});
    touch(Touch::Phase::Began, {700, 300});
    touch(Touch::Phase::Moved, {750, 250});
    EXPECT_EQ(stick(), Vec2(1, 0)) << "the keys' stick";
    // A second finger, while the first is still down outside the widget.
    touch(Touch::Phase::Began, {200, 520}, 2);
    touch(Touch::Phase::Moved, {200, 420}, 2);
    // The keys' push of {1, 0} is still set, but the drag 100 pixels upward takes its place.
    EXPECT_NEAR(stick().y, 1.0f, 1e-5f);
}

TEST_F(OnScreenStick, ReCentringOrHidingItLetsGoOfTheFinger) {
    touch(Touch::Phase::Began, {200, 520});
    touch(Touch::Phase::Moved, {200, 470});
    ASSERT_GT(stick().y, 0.4f);
    w.engine.input().recenterStick();
    w.frames(1);
    EXPECT_EQ(stick(), Vec2(0.0f));
    // The same finger is still down and moves on inside the widget, yet the drag it began earlier
    // is over.
    touch(Touch::Phase::Moved, {200, 420});
    EXPECT_EQ(stick(), Vec2(0.0f)) << "the finger must touch down again";

    touch(Touch::Phase::Began, {200, 520}, 3);
    touch(Touch::Phase::Moved, {200, 470}, 3);
    ASSERT_GT(stick().y, 0.4f);
    w.obj("Canvas/joystick").setActive(false);
    // Read without running a frame, so hiding the widget must clear the stick at once.
    EXPECT_EQ(stick(), Vec2(0.0f));
}

// --- the aim marker ------------------------------------------------------------------------

TEST(AimMarker, ShowsWhatTheCameraSeesThroughTheCross) {
    // The camera stands at the origin looking along +Z, straight at the desk, whose object name is
    // what the marker reports.
    World w;
    w.load(R"(
object cam { comp Camera { } }
object desk { pos 0 0 6; comp BoxCollider { size 2 2 2 } }
object Canvas { comp Canvas { } object aim { comp Rect { } comp AimMarker { label Canvas/label } } object label { comp Rect { } comp Text { } } }
)");
    w.frames(1);
    EXPECT_EQ(w.obj("Canvas/aim").get<AimMarker>()->target(), "desk");
    EXPECT_EQ(w.obj("Canvas/label").get<Text>()->text(), "desk");
    // Turned about, the camera has nothing in front of it. Both the target and the label must be
    // emptied and not keep the last name seen.
    w.obj("cam").transform().setRotation(quatFromEulerDegrees({0, 180, 0}));
    w.frames(1);
    EXPECT_EQ(w.obj("Canvas/aim").get<AimMarker>()->target(), "");
    EXPECT_EQ(w.obj("Canvas/label").get<Text>()->text(), "");
}

}  // namespace
}  // namespace td::test
