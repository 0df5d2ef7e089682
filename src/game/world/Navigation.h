#pragma once
// Finding a way across the office floor: a grid over the floor whose cells are blocked
// wherever a solid collider (wall, desk) stands within the walker's clearance, and A* for the
// shortest way through the free cells, straightened where the line of sight is clear. Built
// when asked (a scene's furniture does not move while someone walks it); used by the
// script's `walkto` and by the autoplay player:
//
//     Navigation nav;
//     nav.build(engine.physics(), player);
//     std::vector<Vec3> path = nav.planPath(player.transform().position(), target);
//     PathFollower follow(path);  // PathSteering.h
//     input.setExternalStick(follow.steer(position, stickFrame(engine, player)));
#include <cstdint>
#include <vector>

#include "game/world/GroundObstacles.h"
#include "platform/Math.h"

namespace td {

class GameObject;
class Physics;

struct NavSettings {
    float cellSize = 0.25f;
    float clearance = 0.45f;  // the walker's radius and a little room
    float border = 1.0f;      // grid margin around the colliders
    float goalSearch = 3.0f;  // how far a blocked goal may be moved to a free cell
    bool operator==(const NavSettings&) const = default;
};

class Navigation {
public:
    // From the solid colliders in the way of `walker` (at its feet height); the grid covers
    // every solid collider's footprint, the floor's included.
    void build(const Physics& physics, const GameObject& walker, NavSettings settings = {});
    // From boxes directly (tools, tests): the grid covers them and the `extra` points. The
    // same boxes over the same extent as the last build keep the grid as it is.
    void build(const std::vector<GroundBox>& obstacles, std::vector<Vec2> extra, NavSettings settings = {});

    // The corners of the shortest way from `from` to `to`, the last one being `to` (or the
    // nearest free place to it), all at `from`'s height; `from` itself is not included.
    // Empty when there is no way.
    std::vector<Vec3> planPath(Vec3 from, Vec3 to) const;
    std::vector<Vec2> planPath(Vec2 from, Vec2 to) const;

    bool built() const { return width_ > 0; }
    bool blocked(Vec2 p) const;

private:
    struct Cell {
        int x, z;
    };
    bool inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    bool freeCell(Cell c) const { return inside(c) && !blocked_[index(c)]; }
    int index(Cell c) const { return c.z * width_ + c.x; }
    Cell cellAt(Vec2 p) const;
    Vec2 centerOf(Cell c) const;
    bool nearestFree(Cell from, float within, Cell& out) const;
    bool search(Cell start, Cell goal, std::vector<Cell>& cells) const;
    bool clearLine(Vec2 a, Vec2 b) const;
    void block(const GroundBox& box);
    std::vector<Vec2> straighten(const std::vector<Cell>& cells, Vec2 goal) const;

    NavSettings settings_;
    Vec2 origin_{0.0f};
    int width_ = 0, depth_ = 0;
    std::vector<std::uint8_t> blocked_;
    std::vector<GroundBox> builtFrom_;
    Vec2 builtLo_{0.0f}, builtHi_{0.0f};
};

}  // namespace td
