/*
 * Steers along a stored path, remembering only the index of the next corner. That index just moves
 * forward until follow sets a new path, so a corner once taken is not returned to.
 */
#include "game/world/PathSteering.h"

#include <algorithm>

namespace td {

void PathFollower::follow(std::vector<Vec3> path, SteerSettings settings) {
    path_ = std::move(path);
    next_ = 0;
    settings_ = settings;
}

Vec2 PathFollower::steer(Vec3 position, const StickFrame& frame) {
    const Vec2 at{position.x, position.z};
    auto ground = [](Vec3 p) { return Vec2{p.x, p.z}; };
    // A loop, so several close corners can be passed in one frame.
    while (next_ < path_.size()) {
        const bool last = next_ + 1 == path_.size();
        const float reach = last ? settings_.arriveWithin : settings_.cornerReach;
        if (glm::length(ground(path_[next_]) - at) > reach) break;
        ++next_;
    }
    if (arrived()) return Vec2{0.0f};
    const Vec2 toCorner = ground(path_[next_]) - at;
    const Vec2 toEnd = ground(path_.back()) - at;
    // Full pace until the last stretch, where the remaining way sets the pace.
    const float remaining = next_ + 1 == path_.size() ? glm::length(toEnd) : settings_.easeOver;
    // With the defaults, 0.4 units from the end gives half pace; below 0.28 the pace stays at 0.35
    // until arrival.
    const float pace = std::clamp(remaining / settings_.easeOver, settings_.slowest, 1.0f);
    return frame.toStick(glm::normalize(toCorner) * pace);
}

}  // namespace td
