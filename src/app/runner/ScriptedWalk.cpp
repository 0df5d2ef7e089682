/*
 * Steers the character by being polled: begin() resolves the target by name and plans a path, then
 * each tick() either ends the walk or sets one stick value for the coming frame. The control and
 * the target are looked up again every tick, so a scene change between frames ends the walk
 * instead of leaving stale pointers. Endings found by tick() go through end(), which centres the
 * stick, since a pushed value would otherwise outlive the walk.
 */
#include "app/runner/ScriptedWalk.h"

#include "game/world/PlayerWalk.h"
#include "game/world/StickFrame.h"
#include "platform/Physics.h"

namespace td {

namespace {

// The first trigger collider in component order counts; null when the object has none.
const Collider* zoneOf(const GameObject& obj) {
    for (const auto& c : obj.components())
        if (auto* col = dynamic_cast<const Collider*>(c.get()); col && col->isTrigger) return col;
    return nullptr;
}

Vec3 goalOf(const GameObject& target) {
    if (const Collider* zone = zoneOf(target)) {
        const Collider::Footprint f = zone->footprint();
        // The footprint is flat, so its y is the world's z; the height comes from the object
        // itself.
        return {f.center.x, target.transform().position().y, f.center.y};
    }
    return target.transform().position();
}

}  // namespace

PlayerWalk* ScriptedWalk::control() { return scene_.walkingControl(); }

bool ScriptedWalk::begin(const std::string& target) {
    // A walk still under way is dropped without end(), so its last push is cleared here in case
    // the new one fails to start.
    if (state_ == State::Walking) engine_.input().setExternalStick(Vec2{0.0f});
    target_ = target;
    state_ = State::Idle;
    replans_ = 0;
    PlayerWalk* walk = control();
    GameObject* goal = scene_.find(target);
    if (!walk || !walk->player || !goal) {
        engine_.log("walkto " + target + ": " + (goal ? "no player's walking control in the scene" : "no such object"));
        return false;
    }
    if (!plan(*walk->player, *goal)) {
        engine_.log("walkto " + target + ": no way there");
        return false;
    }
    state_ = State::Walking;
    startedAt_ = engine_.clock().realTime;
    return true;
}

bool ScriptedWalk::plan(GameObject& player, GameObject& target) {
    nav_.build(engine_.physics(), player);
    std::vector<Vec3> path = nav_.planPath(player.transform().position(), goalOf(target));
    if (path.empty()) return false;
    follower_.follow(std::move(path));
    progressAt_ = engine_.now();
    progressFrom_ = player.transform().position();
    return true;
}

bool ScriptedWalk::reached(const GameObject& player, const GameObject& target) const {
    if (const Collider* zone = zoneOf(target)) {
        const Body* body = player.get<Body>();
        return body ? zone->containsPoint(body->worldCenter(), body->radius)
                    : zone->containsPoint(player.transform().position(), 0.0f);
    }
    const Vec3 d = target.transform().position() - player.transform().position();
    return glm::length(Vec2{d.x, d.z}) <= kNextTo;
}

void ScriptedWalk::end(State state, const std::string& why) {
    state_ = state;
    engine_.input().setExternalStick(Vec2{0.0f});
    engine_.log("walkto " + target_ + ": " + why);
}

void ScriptedWalk::tick() {
    if (state_ != State::Walking) return;
    PlayerWalk* walk = control();
    GameObject* target = scene_.find(target_);
    if (!walk || !walk->player || !target) return end(State::GaveUp, "the player or the object is gone");
    GameObject& player = *walk->player;
    if (reached(player, *target)) return end(State::Arrived, "arrived");
    if (engine_.clock().realTime - startedAt_ > kGiveUpAfter)
        return end(State::GaveUp, "gave up after " + std::to_string(static_cast<int>(kGiveUpAfter)) + " s");

    const Vec3 at = player.transform().position();
    // The path is used up though reached() still says no; this counts as arrived too.
    if (follower_.arrived()) return end(State::Arrived, "as close as the furniture allows");
    if (!walk->takesTheStick()) {  // the walking controls are hidden: wait for them, standing
        engine_.input().setExternalStick(Vec2{0.0f});
        // Waiting must not count as being stuck, but the real-time limit keeps running.
        progressAt_ = engine_.now();
        return;
    }
    // Measured from the last mark, not the last frame, so small steps add up: at 0.04 a frame the
    // third one (0.12) counts.
    if (glm::length(at - progressFrom_) >= kProgress) {
        progressAt_ = engine_.now();
        progressFrom_ = at;
    } else if (engine_.now() - progressAt_ > kStuckAfter) {
        // Three replans are allowed for the whole walk; the fourth time stuck ends it without
        // planning.
        if (++replans_ > kReplans || !plan(player, *target)) return end(State::GaveUp, "stuck, gave up");
    }
    engine_.input().setExternalStick(follower_.steer(at, stickFrame(engine_, player)));
}

}  // namespace td
