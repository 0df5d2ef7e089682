#pragma once
// Walking a planned path with the stick, as a person would: head for the next corner, take
// it once close, ease off over the last stretch and let go on arrival.
#include <cstddef>
#include <vector>

#include "game/world/StickFrame.h"
#include "platform/Math.h"

namespace td {

struct SteerSettings {
    float cornerReach = 0.35f;   // a corner counts as taken this close
    float arriveWithin = 0.25f;  // the end counts as reached this close
    float easeOver = 0.8f;       // the stick eases off over the last stretch ...
    float slowest = 0.35f;       // ... down to this much
};

class PathFollower {
public:
    PathFollower() = default;
    explicit PathFollower(std::vector<Vec3> path, SteerSettings settings = {}) { follow(std::move(path), settings); }
    void follow(std::vector<Vec3> path, SteerSettings settings = {});

    // The stick for a character standing at `position` this frame; zero once it has arrived
    // (or with no path).
    Vec2 steer(Vec3 position, const StickFrame& frame);

    bool arrived() const { return next_ >= path_.size(); }
    std::size_t nextCorner() const { return next_; }
    const std::vector<Vec3>& path() const { return path_; }

private:
    std::vector<Vec3> path_;
    std::size_t next_ = 0;
    SteerSettings settings_;
};

}  // namespace td
