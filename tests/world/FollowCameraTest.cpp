// The walking view: behind and above the character, easing after it on real time, pulled in
// front of walls, and the camera that draws exactly while the walking controls are shown.
#include <gtest/gtest.h>

#include "game/world/FollowCamera.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "support/DayWorld.h"
#include "support/World.h"

namespace td::test {
namespace {

// A character at the origin facing +Z, the walking controls with their view, an overhead
// camera of lower depth that the view must win against.
const char* kRoom = R"(
object overhead { pos 0 30 -30; rot 50 0 0; comp Camera { depth 5 } }
object player { comp Body { } }
object walkPlayerControl {
  active false
  object walkingView {
    comp Camera { depth 10 }
    comp FollowCamera { player player; distance 6; height 4; lookHeight 1.5; smoothing 3 }
  }
}
)";

class Following : public ::testing::Test {
protected:
    void SetUp() override { w.load(kRoom); }
    Transform& view() { return w.obj("walkingView").transform(); }
    Transform& body() { return w.obj("player").transform(); }
    void show() {
        w.obj("walkPlayerControl").setActive(true);
        w.frames(1);
    }
    // How far the view's line of sight passes from the point looked at.
    float missBy(Vec3 target) {
        const Vec3 to = target - view().position();
        const Vec3 along = view().forward() * glm::dot(to, view().forward());
        return glm::length(to - along);
    }
    World w;
};

TEST_F(Following, OnShowingItStandsBehindAndAboveAndLooksAtTheCharacter) {
    body().setPosition({3, 0, 2});
    body().setRotation(quatFromEulerDegrees({0, 90, 0}));  // facing +X
    show();
    EXPECT_NEAR(glm::length(view().position() - Vec3{3 - 6, 4, 2}), 0.0f, 1e-3f) << "placed at once, no sweep";
    EXPECT_LT(missBy({3, 1.5f, 2}), 1e-3f);
    EXPECT_GT(view().forward().x, 0.7f) << "looking the way the character faces";
    EXPECT_EQ(w.engine.physics().mainCamera(), w.obj("walkingView").get<Camera>());
}

TEST_F(Following, HiddenControlsLeaveTheOtherCameraDrawing) {
    w.frames(1);
    EXPECT_EQ(w.engine.physics().mainCamera(), w.obj("overhead").get<Camera>());
    show();
    w.obj("walkPlayerControl").setActive(false);
    w.frames(1);
    EXPECT_EQ(w.engine.physics().mainCamera(), w.obj("overhead").get<Camera>());
}

// A character that turns round: the view eases after it, part of the way in the first
// frame, all of it after a few seconds, along the same path at any frame rate.
struct RateCase {
    double fps;
};
class EasesAfter : public Following, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EasesAfter, ATurnedCharacterIsCaughtUpWithSmoothlyAtAnyFrameRate) {
    show();
    const Vec3 before = view().position();
    body().setRotation(quatFromEulerDegrees({0, 180, 0}));  // now facing -Z: the view belongs at z = +6
    const double fps = GetParam().fps;
    w.frames(1, fps);
    const float firstStep = glm::length(view().position() - before);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 12.0f * 3.0f / static_cast<float>(fps) * 1.01f) << "no jump to the new place";
    w.run(0.5 - 1.0 / fps, fps);
    // After half a second the remaining way is exp(-3 * 0.5) of the whole: z from -6 to +6.
    EXPECT_NEAR(view().position().z, 6.0f - 12.0f * std::exp(-1.5f), 0.02f);
    w.run(4.0, fps);
    EXPECT_NEAR(glm::length(view().position() - Vec3{0, 4, 6}), 0.0f, 0.01f);
    EXPECT_LT(missBy({0, 1.5f, 0}), 1e-3f) << "looking at the character all the way";
}

INSTANTIATE_TEST_SUITE_P(Rates, EasesAfter, ::testing::Values(RateCase{30}, RateCase{60}, RateCase{240}));

TEST_F(Following, ItKeepsEasingWhileTheGameIsPaused) {
    show();
    body().setRotation(quatFromEulerDegrees({0, 180, 0}));
    w.engine.setTimeScale(0.0);
    w.run(4.0);
    EXPECT_NEAR(view().position().z, 6.0f, 0.02f) << "real time moves the view; a frozen swing would stay half-way";
}

TEST_F(Following, ACharacterPutFarAwayIsFollowedAtOnceNotSweptTo) {
    show();
    body().setPosition({20, 0, 15});
    w.frames(1);
    EXPECT_NEAR(glm::length(view().position() - Vec3{20, 4, 9}), 0.0f, 1e-3f);
    // A walking step still eases.
    body().setPosition({21, 0, 15});
    w.frames(1);
    EXPECT_LT(view().position().x, 20.5f);
}

TEST_F(Following, AWallBehindTheCharacterPullsTheViewInFrontOfIt) {
    w.load(std::string(kRoom) + "object wall { pos 0 2 -3; comp BoxCollider { size 10 6 0.4 } }\n");
    show();
    const Vec3 at = view().position();
    EXPECT_GT(at.z, -3.0f + 0.2f) << "the view is on the character's side of the wall";
    EXPECT_LT(at.z, 0.0f) << "still behind the character";
    EXPECT_LT(missBy({0, 1.5f, 0}), 1e-3f);
    // Nothing solid between the view and the character.
    Ray ray;
    ray.origin = at;
    ray.direction = glm::normalize(Vec3{0, 1.5f, 0} - at);
    RaycastHit hit;
    EXPECT_FALSE(w.engine.physics().raycast(ray, glm::length(Vec3{0, 1.5f, 0} - at), ~0u, hit));
    // The character walks away from the wall: the view goes back to its full distance.
    body().setPosition({0, 0, 10});
    w.run(5.0);
    EXPECT_NEAR(glm::length(view().position() - Vec3{0, 4, 4}), 0.0f, 0.02f);
}

// The real day 1: the walking view draws from the congratulation panel's button until the
// player reaches the boss's seat, and the stick walks away from it.
TEST(FollowCameraOnDay1, TheWalkingViewDrawsExactlyWhileThePlayerWalks) {
    DayWorld w;
    w.startDay();
    ASSERT_GE(w.runUntilStep("Congratstext"), 0.0);
    w.frames(30);
    const Camera* walking = w.obj("walkingView").get<Camera>();
    ASSERT_NE(walking, nullptr);
    EXPECT_NE(w.engine.physics().mainCamera(), walking);
    w.tap("congratsBtn");
    EXPECT_EQ(w.engine.physics().mainCamera(), walking);
    const Vec3 start = w.obj("player").transform().position();
    const Vec3 looking = walking->object().transform().forward();
    w.engine.input().setExternalStick({0, 1});
    w.run(1.0);
    w.engine.input().setExternalStick({0, 0});
    const Vec3 moved = w.obj("player").transform().position() - start;
    ASSERT_GT(glm::length(moved), 1.0f);
    EXPECT_GT(glm::dot(glm::normalize(Vec2{moved.x, moved.z}), glm::normalize(Vec2{looking.x, looking.z})), 0.95f)
        << "stick up walks away from the viewer";
    w.engine.callInstance("LevelControl", "Level1ConrolDisActive");
    w.frames(1);
    EXPECT_FALSE(w.live("walkingView"));
    EXPECT_EQ(w.engine.physics().mainCamera(), w.obj("bossSitView").get<Camera>());
}

}  // namespace
}  // namespace td::test
