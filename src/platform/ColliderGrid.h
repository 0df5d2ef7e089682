#pragma once
// A uniform grid over the ground plane that says which colliders may be near a place, so that
// rays, walking and zone contacts look only at what is close: a collider far away costs
// nothing per frame. Each collider is filed under the cells its ground circle covers (a circle
// round the centre holding its whole shape and footprint); cells hash into a fixed table of
// buckets, so a collision of two far cells only adds candidates, which the exact tests sort
// out. A collider too large for a few dozen cells, or with no finite place, is filed
// everywhere: it is a candidate for every question.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace td {

class Collider;

// The cells a collider is filed under: x0..x1 by z0..z1, or everywhere.
struct GridCells {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool everywhere = false;
    bool operator==(const GridCells&) const = default;
};

// A collider's place in one grid.
struct GridPlace {
    GridCells cells;
    bool filed = false;
    std::uint32_t seenMark = 0;  // the last question that found it
};

class ColliderGrid {
public:
    static constexpr float kCellSize = 4.0f;

    // A collider may be filed in two grids (all colliders, and zones): `slot` says which of
    // its places this grid keeps.
    explicit ColliderGrid(int slot) : buckets_(kBuckets), slot_(slot) {}

    void insert(Collider& c);
    void remove(Collider& c);
    // Files the collider again after it moved (nothing to do when it stays in its cells).
    void moved(Collider& c);

    // Adds to `out`, once each and in no particular order, the filed colliders whose ground
    // circle may meet the rectangle [lo, hi]; `fresh` starts a question (colliders already
    // added since the last fresh start are not added again).
    void near(Vec2 lo, Vec2 hi, std::vector<Collider*>& out, bool fresh = true) const;

private:
    static constexpr std::size_t kBuckets = 4096;
    static constexpr int kMostCells = 1024;  // larger colliders are filed everywhere
    static GridCells cellsOf(Vec2 lo, Vec2 hi, long long mostCells);
    static GridCells cellsOf(const Collider& c);
    static std::size_t bucketOf(int x, int z);
    void file(Collider& c, const GridCells& cells);
    void unfile(Collider& c, const GridCells& cells);
    void add(Collider* c, std::vector<Collider*>& out) const;
    GridPlace& place(const Collider& c) const;

    // A bucket holds the colliders of every cell that hashes to it, each with its cell:
    // the others' are passed over without looking at the collider.
    struct Entry {
        int x, z;
        Collider* collider;
    };
    std::vector<std::vector<Entry>> buckets_;
    std::vector<Collider*> everywhere_;
    int slot_;
    mutable std::uint32_t mark_ = 0;
};

}  // namespace td
