#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "support/World.h"

namespace td::test {
namespace {

// A camera 10 m behind the origin looking along +Z at a wall (layer 0), with a desk on
// layer 3 behind it, a trigger zone in front (rays pass through zones) and a cabinet off to
// the camera's right (-X: +Y up, +Z forward, right-handed).
const char* kScene = R"(
object Cam { pos 0 1 -10; comp Camera { fieldOfView 60 } }
object Zone { pos 0 1 -5; comp BoxCollider { isTrigger true; size 4 4 1 } }
object Wall { pos 0 1 0; comp BoxCollider { size 2 2 2 } }
object Desk { pos 0 1 5; layer 3; comp BoxCollider { size 2 2 2 } }
object Cabinet { pos -4 1 0; layer 3; comp SphereCollider { radius 1 } }
)";

TEST(Raycast, FromTheCameraThroughAScreenPointWithALayerMask) {
    World w;
    w.load(kScene);
    w.frames(1);
    Camera* cam = w.engine.physics().mainCamera();
    ASSERT_NE(cam, nullptr);
    const Vec2 screen{1280.0f, 720.0f};
    // Where the cabinet's centre lands on screen: 4 m right at 10 m with a 60 degree
    // vertical view on 16:9.
    const float cabinetX = 640.0f + 360.0f * (4.0f / 10.0f) / std::tan(glm::radians(30.0f));

    struct Case {
        Vec2 point;
        unsigned mask;
        const char* hit;  // "" = nothing
        float distance;
    };
    const Case cases[] = {
        {{640, 360}, ~0u, "Wall", 9.0f},
        {{640, 360}, 1u << 3, "Desk", 14.0f},
        {{640, 360}, 1u << 5, "", 0.0f},
        {{cabinetX, 360}, 1u << 3, "Cabinet", std::sqrt(4.0f * 4.0f + 10.0f * 10.0f) - 1.0f},
        {{1280.0f - cabinetX, 360}, ~0u, "", 0.0f},  // the mirror point, left of the wall
        {{640, 0}, ~0u, "", 0.0f},                  // over the top of everything
    };
    for (const Case& c : cases) {
        const Ray ray = cam->screenPointToRay(c.point, screen);
        RaycastHit hit;
        const bool any = w.engine.physics().raycast(ray, 100.0f, c.mask, hit);
        const std::string label = std::to_string(c.point.x) + "," + std::to_string(c.point.y) + " mask " + std::to_string(c.mask);
        ASSERT_EQ(any, *c.hit != '\0') << label;
        if (!any) continue;
        EXPECT_EQ(hit.collider->object().name(), c.hit) << label;
        EXPECT_NEAR(hit.distance, c.distance, 0.05f) << label;
    }
}

TEST(Raycast, OnlyLiveCollidersAreHitAndAnOutOfRangeLayerIsNeverHit) {
    World w;
    w.load(kScene);
    w.frames(1);
    const Ray ray{{0, 1, -10}, {0, 0, 1}};
    RaycastHit hit;
    w.obj("Wall").setActive(false);
    ASSERT_TRUE(w.engine.physics().raycast(ray, 100.0f, ~0u, hit));
    EXPECT_EQ(hit.collider->object().name(), "Desk");
    w.obj("Desk").setLayer(40);  // code may set any number; no layer mask reaches it
    EXPECT_FALSE(w.engine.physics().raycast(ray, 100.0f, ~0u, hit));
}

TEST(Cameras, TheLiveCameraWithTheHighestDepthDrawsTiesGoToTheLastMadeLive) {
    World w;
    w.load(R"(
object A { comp Camera { depth 1 } }
object B { comp Camera { depth 1 } }
object C { active false; comp Camera { depth 0 } }
)");
    EXPECT_EQ(&w.engine.physics().mainCamera()->object(), &w.obj("B"));
    w.obj("A").setActive(false);
    w.obj("A").setActive(true);
    EXPECT_EQ(&w.engine.physics().mainCamera()->object(), &w.obj("A"));
    w.obj("A").setActive(false);
    w.obj("B").setActive(false);
    w.obj("C").setActive(true);
    EXPECT_EQ(&w.engine.physics().mainCamera()->object(), &w.obj("C"));
}

}  // namespace
}  // namespace td::test
