// Everyone who sits sits on a chair: each figure of the gameplay scene (every day's root)
// posed seated (the boss at his desk, the staff at theirs, the HR manager's stand-ins, the
// meeting and the conference's audience) is on a chair's seat and faces the way the chair does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/world/FlyingAiGeneric.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

// A chair's seat: the seat of a chair with a back (it faces the way its chair does), or a
// plain box chair of the conference room (it faces any way).
// Something drawn is a chair: a path's last waypoint may be called a seat too, and a modelled
// chair draws itself whole, its seat only the place one sits.
bool isSeat(const GameObject& o) {
    if (o.name() == "seat" && o.parent()) return o.get<MeshRenderer>() || o.parent()->get<MeshRenderer>();
    return o.get<MeshRenderer>() && o.name().rfind("chair", 0) == 0 && o.children().empty();
}
bool hasFacing(const GameObject& seat) { return seat.name() == "seat"; }

Vec3 worldPos(const GameObject& o) { return Vec3(o.transform().worldMatrix() * Vec4(0.0f, 0.0f, 0.0f, 1.0f)); }
Vec3 forward(const GameObject& o) {
    Vec3 f = Vec3(o.transform().worldMatrix() * Vec4(0.0f, 0.0f, 1.0f, 0.0f));
    f.y = 0.0f;
    return glm::normalize(f);
}

// The nearest seat to `at` on the ground, or null.
const GameObject* nearestSeat(const std::vector<const GameObject*>& seats, Vec3 at, float& distance) {
    const GameObject* best = nullptr;
    distance = 1e9f;
    for (const GameObject* seat : seats) {
        Vec3 d = worldPos(*seat) - at;
        d.y = 0.0f;
        if (glm::length(d) < distance) {
            distance = glm::length(d);
            best = seat;
        }
    }
    return best;
}

// `who` (a figure, or the seat waypoint a walker sits down on) is on a chair, facing its way.
void expectOnAChair(const std::vector<const GameObject*>& seats, const GameObject& who) {
    const Vec3 at = worldPos(who);
    float distance = 0.0f;
    const GameObject* seat = nearestSeat(seats, at, distance);
    ASSERT_NE(seat, nullptr);
    std::ostringstream where;
    where << who.path() << " at " << at.x << " " << at.z << ", nearest seat " << seat->path();
    EXPECT_LT(distance, 0.15f) << where.str() << " " << distance << " away";
    if (hasFacing(*seat)) {
        EXPECT_GT(glm::dot(forward(who), forward(*seat->parent())), 0.9f) << where.str() << ": faces another way";
    }
}

// Figures posed seated, and the seats (last waypoints) of the walkers that sit down.
TEST(SeatedFigures, EveryoneSeatedSitsOnAChair) {
    DayWorld w(0);
    w.startDay();
    w.frames(1);
    std::vector<const GameObject*> seats, sitters, walkerSeats;
    w.engine.forEachObject([&](GameObject& o) {
        if (isSeat(o)) seats.push_back(&o);
        const Animator* a = o.get<Animator>();
        if (a && a->rig == "person" && a->initialState == "Sit") sitters.push_back(&o);
        const auto* walker = o.get<FlyingAiGeneric>();
        if (walker && walker->sitting && walker->WayPoints && !walker->WayPoints->children().empty())
            walkerSeats.push_back(walker->WayPoints->children().back().get());
    });
    ASSERT_GT(seats.size(), 20u);
    ASSERT_GT(sitters.size(), 20u);
    ASSERT_GT(walkerSeats.size(), 10u);
    for (const GameObject* s : sitters) expectOnAChair(seats, *s);
    for (const GameObject* s : walkerSeats) expectOnAChair(seats, *s);
}

// Every walker that sits down walks onto its seat, on each day's scene: from its start, no
// stride longer than its speed allows, and the sitting-down frame a short step onto the seat.
// (A walker takes a waypoint as reached 3 units before it, so a path whose last waypoints lie
// closer than that to the seat makes it jump onto the chair.)
TEST(SeatedFigures, EveryWalkerThatSitsWalksOntoItsSeat) {
    constexpr float kDt = 1.0f / 60.0f;
    constexpr float kSitStep = 0.3f;
    int walked = 0;
    for (int day = 1; day <= 20; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        DayWorld w(day - 1);
        w.startDay();
        w.frames(1);
        struct Walk {
            GameObject* who;
            FlyingAiGeneric* walker;
            Vec3 at;
        };
        std::vector<Walk> walks;
        GameObject& root = w.obj("level" + std::to_string(day));
        w.engine.forEachObject([&](GameObject& o) {
            auto* walker = o.get<FlyingAiGeneric>();
            if (!walker || !walker->sitting || !walker->WayPoints) return;
            for (const GameObject* up = &o; up; up = up->parent())
                if (up == &root) walks.push_back({&o, walker, {}});
        });
        for (Walk& k : walks) {
            k.who->setActive(true);
            k.walker->setEnabled(true);  // onto its start waypoint
            k.at = k.who->transform().position();
        }
        for (int frame = 0; frame < 60 * 60 && !walks.empty(); ++frame) {
            w.frames(1);
            for (auto it = walks.begin(); it != walks.end();) {
                const Vec3 now = it->who->transform().position();
                const float stride = glm::length(now - it->at);
                it->at = now;
                if (it->walker->enabled()) {
                    EXPECT_LE(stride, it->walker->MoveSpeed * kDt * 1.01f) << it->who->path() << " jumps " << stride;
                    ++it;
                    continue;
                }
                EXPECT_LE(stride, kSitStep) << it->who->path() << " sits down from " << stride << " units away";
                ++walked;
                it = walks.erase(it);
            }
        }
        for (const Walk& k : walks) ADD_FAILURE() << k.who->path() << " never sat down";
    }
    EXPECT_GE(walked, 10) << "the days' sitting walkers";
}

}  // namespace
}  // namespace td::test
