/*
 * Files colliders into hashed buckets by the ground cells they cover, and gathers the candidates
 * near a rectangle. Each filed collider remembers its cells, which is how it is later found and
 * taken out, and the mark of the last question that met it, which keeps it from being added twice.
 * The marks are shared state that even the const query writes.
 */
#include "platform/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/Physics.h"

namespace td {

namespace {

// Cells far beyond any office are filed everywhere: no coordinate overflows an int.
constexpr float kFarthest = static_cast<float>(1 << 20) * ColliderGrid::kCellSize;

int cellIndex(float coordinate) {
    const float q = coordinate * (1.0f / ColliderGrid::kCellSize);
    const int i = static_cast<int>(q);
    // The cast rounds towards zero, so -0.5 gives q = -0.125 and i = 0, and the comparison takes
    // it to -1.
    return i - (q < static_cast<float>(i));  // rounded down, negative numbers included
}

}  // namespace

GridCells ColliderGrid::cellsOf(Vec2 lo, Vec2 hi, long long mostCells) {
    GridCells cells;
    // Written so that a NaN fails it too.
    if (!(lo.x > -kFarthest && lo.y > -kFarthest && hi.x < kFarthest && hi.y < kFarthest)) {
        cells.everywhere = true;
        return cells;
    }
    cells.x0 = cellIndex(lo.x);
    cells.z0 = cellIndex(lo.y);
    cells.x1 = cellIndex(hi.x);
    cells.z1 = cellIndex(hi.y);
    // Counted in 64 bits: up to about 2^21 cells a side would overflow an int when multiplied.
    const long long count =
        (static_cast<long long>(cells.x1) - cells.x0 + 1) * (static_cast<long long>(cells.z1) - cells.z0 + 1);
    cells.everywhere = count > mostCells;
    return cells;
}

// The circle widened a little, so that rounding never leaves a touching cell out.
GridCells ColliderGrid::cellsOf(const Collider& c) {
    const Collider::GroundCircle circle = c.groundCircle();
    const float r = circle.radius * 1.001f + 1e-3f;
    return cellsOf(circle.center - Vec2(r), circle.center + Vec2(r), kMostCells);
}

std::size_t ColliderGrid::bucketOf(int x, int z) {
    const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    // The mask works as a remainder only while kBuckets is a power of two.
    return h & (kBuckets - 1);
}

GridPlace& ColliderGrid::place(const Collider& c) const { return c.places_[slot_]; }

void ColliderGrid::file(Collider& c, const GridCells& cells) {
    GridPlace& at = place(c);
    at.cells = cells;
    at.filed = true;
    at.seenMark = 0;  // never a question's mark
    if (cells.everywhere) {
        everywhere_.push_back(&c);
        return;
    }
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int z = cells.z0; z <= cells.z1; ++z) buckets_[bucketOf(x, z)].push_back({x, z, &c});
}

// `cells` must be those the collider was filed under, or entries pointing to it stay behind.
void ColliderGrid::unfile(Collider& c, const GridCells& cells) {
    auto drop = [&c](auto& list, auto colliderOf) {
        for (std::size_t i = 0; i < list.size();)
            if (colliderOf(list[i]) == &c) {
                // The last entry fills the gap and i stays put, so the moved entry is tested too.
                // Two cells of one collider may share a bucket: the first pass drops both entries
                // and the second finds none.
                list[i] = list.back();
                list.pop_back();
            } else {
                ++i;
            }
    };
    if (cells.everywhere) {
        drop(everywhere_, [](Collider* e) { return e; });
    } else {
        for (int x = cells.x0; x <= cells.x1; ++x)
            for (int z = cells.z0; z <= cells.z1; ++z)
                drop(buckets_[bucketOf(x, z)], [](const Entry& e) { return e.collider; });
    }
    place(c).filed = false;
}

void ColliderGrid::insert(Collider& c) {
    if (!place(c).filed) file(c, cellsOf(c));
}

void ColliderGrid::remove(Collider& c) {
    // Uses the stored cells, since the collider may have moved since it was filed.
    if (place(c).filed) unfile(c, place(c).cells);
}

void ColliderGrid::moved(Collider& c) {
    if (!place(c).filed) return;
    const GridCells cells = cellsOf(c);
    if (cells == place(c).cells) return;
    unfile(c, place(c).cells);
    file(c, cells);
}

void ColliderGrid::add(Collider* c, std::vector<Collider*>& out) const {
    GridPlace& at = place(*c);
    // A collider spanning several cells is met once per cell but added only the first time.
    if (at.seenMark == mark_) return;
    at.seenMark = mark_;
    out.push_back(c);
}

void ColliderGrid::near(Vec2 lo, Vec2 hi, std::vector<Collider*>& out, bool fresh) const {
    // The first question must be fresh: mark_ starts at 0, the mark of a newly filed collider,
    // which would then pass for seen.
    if (fresh && ++mark_ == 0) {  // the marks wrapped round: none may look seen already
        for (const auto& bucket : buckets_)
            for (const Entry& e : bucket) place(*e.collider).seenMark = 0;
        for (Collider* c : everywhere_) place(*c).seenMark = 0;
        mark_ = 1;
    }
    for (Collider* c : everywhere_) add(c, out);
    // Up to 4096 cells, such as 64 by 64, are visited one by one; beyond that, walking the whole
    // table costs less. A NaN corner also ends up there.
    const GridCells cells = cellsOf(lo, hi, kBuckets);
    if (cells.everywhere) {  // a question as large as the table: every bucket
        for (const auto& bucket : buckets_)
            for (const Entry& e : bucket) add(e.collider, out);
        return;
    }
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int z = cells.z0; z <= cells.z1; ++z)
            for (const Entry& e : buckets_[bucketOf(x, z)])
                if (e.x == x && e.z == z) add(e.collider, out);
}

}  // namespace td
