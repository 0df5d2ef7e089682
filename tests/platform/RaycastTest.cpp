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
        {{640, 0}, ~0u, "", 0.0f},                   // over the top of everything
    };
    for (const Case& c : cases) {
        const Ray ray = cam->screenPointToRay(c.point, screen);
        RaycastHit hit;
        const bool any = w.engine.physics().raycast(ray, 100.0f, c.mask, hit);
        const std::string label =
            std::to_string(c.point.x) + "," + std::to_string(c.point.y) + " mask " + std::to_string(c.mask);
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

// Boxes far from a ray are passed over by a cheap test first; a box's corners are where that
// test is tightest. Rays from all round at points just inside a turned, stretched box's
// corners all hit it, where their path enters it; rays at points just outside miss it.
TEST(Raycast, RaysAtABoxsCornersHitItAndRaysJustPastThemMissIt) {
    World w;
    w.load("object Crate { pos 2 1 3; rot 20 35 10; scale 1.5 0.5 2; comp BoxCollider { size 2 2 2 } }\n");
    w.frames(1);
    const auto* box = w.obj("Crate").get<BoxCollider>();
    const BoxCollider::WorldBox& b = box->worldBox();
    int hits = 0, misses = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 offset{0.0f};
        for (int i = 0; i < 3; ++i) offset += b.axis[i] * (b.half[i] * ((corner >> i) & 1 ? 1.0f : -1.0f));
        for (const float share : {0.999f, 1.01f}) {
            const Vec3 target = b.center + offset * share;
            for (int d = 0; d < 26; ++d) {
                const Vec3 from =
                    target +
                    glm::normalize(Vec3(d % 3 - 1.0f, d / 3 % 3 - 1.0f, d / 9 - 1.0f + (d == 13 ? 0.5f : 0.0f))) * 6.0f;
                const Ray ray{from, glm::normalize(target - from)};
                float distance = -1.0f;
                const bool hit = box->raycast(ray, 100.0f, distance);
                if (share < 1.0f) {
                    EXPECT_TRUE(hit) << "corner " << corner << " from direction " << d;
                    EXPECT_LE(distance, 6.0f + 1e-3f);
                    // Where the ray enters, it is on the box's surface: inside by no more than rounding.
                    EXPECT_TRUE(box->containsPoint(ray.origin + ray.direction * distance, 1e-3f));
                    hits += hit;
                } else if (!hit) {
                    ++misses;
                }
            }
        }
    }
    EXPECT_EQ(hits, 8 * 26);
    EXPECT_GT(misses, 8 * 26 / 2) << "rays past the corners from outside the box's faces miss it";
    // From inside: a hit at once, whichever way the ray goes; a box beyond the ray's length is
    // missed though its far side would be in reach of a longer one.
    float distance = -1.0f;
    EXPECT_TRUE(box->raycast({b.center, {0, 1, 0}}, 0.1f, distance));
    EXPECT_EQ(distance, 0.0f);
    const Vec3 before = b.center - Vec3(0, 0, 10);
    EXPECT_FALSE(box->raycast({before, {0, 0, 1}}, 5.0f, distance));
    EXPECT_TRUE(box->raycast({before, {0, 0, 1}}, 9.5f, distance));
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
