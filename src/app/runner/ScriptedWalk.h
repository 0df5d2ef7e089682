#pragma once
// The script's `walkto NAME`: plans the way from the player's character to an object over
// the office floor and steers the stick along it every frame, until the character is there
// (inside the object's zone, or next to it), or gives up when there is no way, it stays stuck,
// or it takes too long. The navigation is rebuilt at each start and on getting stuck, since
// doors and furniture change between the days' scenes.
#include <string>

#include "app/runner/SceneLookup.h"
#include "game/world/Navigation.h"
#include "game/world/PathSteering.h"
#include "platform/Engine.h"

namespace td {

class PlayerWalk;

class ScriptedWalk {
public:
    enum class State { Idle, Walking, Arrived, GaveUp };
    static constexpr double kGiveUpAfter = 90.0;  // real seconds
    static constexpr double kStuckAfter = 1.5;    // game seconds without progress
    static constexpr float kProgress = 0.1f;      // units that count as progress
    static constexpr int kReplans = 3;
    static constexpr float kNextTo = 0.5f;  // "there" for an object without a zone

    explicit ScriptedWalk(Engine& engine) : engine_(engine), scene_(engine) {}

    // Starts walking; false (and a log line) when the player, the object or a way is missing.
    bool begin(const std::string& target);
    // Before each frame: sets the stick for this frame.
    void tick();
    State state() const { return state_; }

private:
    PlayerWalk* control();
    bool plan(GameObject& player, GameObject& target);
    bool reached(const GameObject& player, const GameObject& target) const;
    void end(State state, const std::string& why);

    Engine& engine_;
    SceneLookup scene_;
    std::string target_;
    Navigation nav_;
    PathFollower follower_;
    State state_ = State::Idle;
    double startedAt_ = 0.0;
    double progressAt_ = 0.0;
    Vec3 progressFrom_{0.0f};
    int replans_ = 0;
};

}  // namespace td
