// The grid that files colliders by place must answer exactly as asking every collider does:
// the same ray hits (ties between colliders at one distance included), the same slides along
// walls and the same zone enters and exits in the same order. Two worlds are built from one
// random scene, one asking the grid and one asking every collider, and are moved, hidden and
// shown alike, frame by frame.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/GroundObstacles.h"
#include "platform/Physics.h"
#include "support/World.h"

namespace td::test {
namespace {

struct RandomScene {
    std::string text;
    std::vector<std::string> movers;  // objects that move, hide and show
    std::vector<std::string> bodies;
};

// Boxes and spheres over 240 m, some tilted, scaled, under a moving parent, a few twice at
// one place (ties), a few larger than the grid files cell by cell.
RandomScene randomScene(unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    RandomScene scene;
    std::ostringstream s;
    std::string previous;
    for (int i = 0; i < 260; ++i) {
        const std::string name = "c" + std::to_string(i);
        std::ostringstream shape;
        shape << (chance(0.3) ? "comp SphereCollider { radius " : "comp BoxCollider { size ");
        if (shape.str().find("Sphere") != std::string::npos)
            shape << uniform(0.2f, 3.0f);
        else if (chance(0.03))
            shape << uniform(100, 400) << ' ' << uniform(0.5f, 4) << ' ' << uniform(100, 400);
        else
            shape << uniform(0.2f, 6) << ' ' << uniform(0.2f, 4) << ' ' << uniform(0.2f, 6);
        shape << "; isTrigger " << (chance(0.3) ? "true" : "false") << " }";
        std::ostringstream place;
        place << "pos " << uniform(-120, 120) << ' ' << uniform(-1, 4) << ' ' << uniform(-120, 120) << "; rot "
              << (chance(0.2) ? uniform(-40, 40) : 0.0f) << ' ' << uniform(0, 360) << " 0; scale " << uniform(0.5f, 2)
              << " 1 " << uniform(0.5f, 2) << "; layer " << static_cast<int>(uniform(0, 4));
        const std::string body = place.str() + "; " + shape.str();
        if (!previous.empty() && chance(0.1)) {
            s << "object " << name << " { " << previous << " }\n";  // the same collider again
        } else if (chance(0.15)) {
            s << "object " << name << " { pos " << uniform(-120, 120) << " 0 " << uniform(-120, 120) << "; object "
              << name << "in { " << body << " } }\n";
        } else {
            s << "object " << name << " { " << body << " }\n";
        }
        previous = body;
        if (chance(0.25)) scene.movers.push_back(name);
    }
    for (int i = 0; i < 40; ++i) {
        const std::string name = "b" + std::to_string(i);
        s << "object " << name << " { tag walker; pos " << uniform(-120, 120) << " 0 " << uniform(-120, 120)
          << "; comp Body { radius " << uniform(0.2f, 1.0f) << " } }\n";
        scene.bodies.push_back(name);
    }
    scene.text = s.str();
    return scene;
}

std::string answer(const RaycastHit& hit, bool any) {
    if (!any) return "miss";
    return hit.collider->object().name() + "@" + std::to_string(std::bit_cast<std::uint32_t>(hit.distance));
}

Vec3 unitDirection(std::mt19937& rng) {
    std::normal_distribution<float> n;
    Vec3 d{n(rng), n(rng) * 0.4f, n(rng)};
    if (glm::length(d) < 1e-3f) d = {1, 0, 0};
    return glm::normalize(d);
}

class SpatialIndex : public ::testing::TestWithParam<unsigned> {};

TEST_P(SpatialIndex, AnswersAsAskingEveryColliderDoes) {
    const RandomScene scene = randomScene(GetParam());
    World grid, every;
    every.engine.physics().setAskEveryCollider(true);
    grid.load(scene.text);
    every.load(scene.text);
    std::mt19937 rng(GetParam() * 7919u + 1u);
    auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const float distances[] = {0.5f, 5.0f, 40.0f, 300.0f, 1e6f, INFINITY};
    int hits = 0, slides = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The same changes in both worlds: movers jump or creep, some hide or show, bodies walk.
        for (const std::string& name : scene.movers) {
            const float roll = uniform(0, 1);
            const Vec3 to{uniform(-120, 120), uniform(-1, 3), uniform(-120, 120)};
            const Vec3 creep{uniform(-1, 1), 0, uniform(-1, 1)};
            const bool shown = uniform(0, 1) < 0.7f;
            for (World* w : {&grid, &every}) {
                GameObject& o = w->obj(name);
                if (roll < 0.1f) o.transform().movePosition(to);
                if (roll > 0.6f) o.transform().movePosition(o.transform().position() + creep);
                if (roll > 0.1f && roll < 0.15f) o.setActive(shown);
            }
        }
        for (const std::string& name : scene.bodies) {
            const Vec3 step{uniform(-2, 2), 0, uniform(-2, 2)};
            for (World* w : {&grid, &every}) {
                GameObject& o = w->obj(name);
                o.transform().movePosition(o.transform().position() + step);
            }
        }
        grid.frames(1);
        every.frames(1);

        for (int i = 0; i < 40; ++i) {
            const Ray ray{{uniform(-130, 130), uniform(-2, 8), uniform(-130, 130)}, unitDirection(rng)};
            const float reach = distances[static_cast<std::size_t>(uniform(0, 5.999f))];
            const unsigned layers = uniform(0, 1) < 0.5f ? ~0u : (1u << static_cast<int>(uniform(0, 4)));
            RaycastHit a, b;
            const bool anyA = grid.engine.physics().raycast(ray, reach, layers, a);
            const bool anyB = every.engine.physics().raycast(ray, reach, layers, b);
            ASSERT_EQ(answer(a, anyA), answer(b, anyB)) << "frame " << frame << " ray " << i;
            hits += anyA;
        }
        for (int i = 0; i < 40; ++i) {
            const Vec2 from{uniform(-125, 125), uniform(-125, 125)};
            const Vec2 step{uniform(-3, 3), uniform(-3, 3)};
            const float radius = uniform(0.1f, 2.0f);
            const WalkBand band{uniform(-1, 2)};
            const Vec2 a = slideCircle(grid.engine.physics(), band, nullptr, from, step, radius);
            const Vec2 b = slideCircle(every.engine.physics(), band, nullptr, from, step, radius);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
                << "frame " << frame << " slide " << i;
            slides += a != from + step;
        }
    }
    // The scene is busy enough to test something: rays hit, walls stop circles, zones fire.
    EXPECT_GT(hits, 100);
    EXPECT_GT(slides, 100);
    const auto zoneEvents = [](World& w) {
        std::vector<std::string> lines;
        for (const auto& e : w.engine.trace().events())
            if (e.ev == "zone") lines.push_back(e.get("obj") + " " + e.get("body") + " " + e.get("op"));
        return lines;
    };
    const std::vector<std::string> zonesGrid = zoneEvents(grid);
    EXPECT_GT(zonesGrid.size(), 20u);
    EXPECT_EQ(zonesGrid, zoneEvents(every));
}

INSTANTIATE_TEST_SUITE_P(RandomScenes, SpatialIndex, ::testing::Values(1u, 2u, 3u, 4u, 5u));

// A collider that stands far away is not among those asked near a place, and one that moves
// there is, in the order colliders started running in.
TEST(SpatialIndexNear, FollowsMovesInStartOrder) {
    World w;
    w.load(R"(
object near1 { pos 1 0 0; comp BoxCollider { size 1 1 1 } }
object far { pos 80 0 80; comp SphereCollider { radius 1 } }
object near2 { pos -1 0 0; comp BoxCollider { size 1 1 1 } }
)");
    w.frames(1);
    auto names = [&w](Vec2 at, float radius) {
        std::string out;
        for (const Collider* c : w.engine.physics().collidersNear(at, radius)) out += c->object().name() + " ";
        return out;
    };
    EXPECT_EQ(names({0, 0}, 1.0f), "near1 near2 ");
    EXPECT_EQ(names({80, 80}, 0.5f), "far ");
    w.obj("far").transform().movePosition({0, 0, 0.5f});
    EXPECT_EQ(names({0, 0}, 1.0f), "near1 far near2 ");
    EXPECT_EQ(names({80, 80}, 0.5f), "");
    w.obj("near1").setActive(false);
    EXPECT_EQ(names({0, 0}, 1.0f), "far near2 ");
}

}  // namespace
}  // namespace td::test
