/*
 * Plans walking routes around obstacles on a uniform grid of blocked and free cells. build sizes
 * the grid to the scene and marks the cells too close to a box; planPath then moves both ends to
 * free cells, runs an A* search between them and reduces the cell chain to its corners. A plan
 * needs a finished build, and an empty result means there is no grid or no route. Planning changes
 * nothing in the grid, so one build serves many plans.
 */
#include "game/world/Navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace td {

namespace {

constexpr float kDiagonal = 1.41421356f;
// A grid larger than this is a scene fault (a stray collider far away), not an office.
constexpr long long kMaxCells = 4'000'000;

}  // namespace

// Solid colliders outside the walking band, such as floors, do not block but still stretch the
// extent, so the grid covers them. The walker's own position is added as well, so the extent is
// never empty.
void Navigation::build(const Physics& physics, const GameObject& walker, NavSettings settings) {
    const WalkBand band{walker.transform().position().y};
    std::vector<Vec2> extent;
    for (const Collider* c : physics.colliders()) {
        if (c->isTrigger || !c->running()) continue;
        const GroundBox b = groundBox(c->footprint());
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                extent.push_back(b.center + b.axisX * (sx * b.half.x) + b.axisZ * (sz * b.half.y));
    }
    const Vec3 at = walker.transform().position();
    extent.push_back({at.x, at.z});
    build(obstaclesFor(physics, band, &walker), std::move(extent), settings);
}

void Navigation::build(const std::vector<GroundBox>& obstacles, std::vector<Vec2> extra, NavSettings settings) {
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const GroundBox& b : obstacles)
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                extra.push_back(b.center + b.axisX * (sx * b.half.x) + b.axisZ * (sz * b.half.y));
    for (Vec2 p : extra) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Repeated calls with an unchanged scene stop here and keep the grid. The comparison is exact,
    // order of the obstacles included, so the slightest move of a box leads to a rebuild.
    if (built() && settings == settings_ && lo == builtLo_ && hi == builtHi_ && obstacles == builtFrom_) return;
    settings_ = settings;
    builtFrom_.clear();
    width_ = depth_ = 0;
    blocked_.clear();
    if (extra.empty()) return;
    origin_ = lo - Vec2{settings_.border};
    const Vec2 span = hi + Vec2{settings_.border} - origin_;
    // Rounds up and adds a spare cell, so a point on the far edge still falls inside: a span of 10
    // with cells of 0.5 gives 21 columns, and the edge lands in column 20.
    const long long w = static_cast<long long>(std::ceil(span.x / settings_.cellSize)) + 1;
    const long long d = static_cast<long long>(std::ceil(span.y / settings_.cellSize)) + 1;
    // The product is checked in 64 bits, before the sides are narrowed to int and the cells are
    // allocated.
    if (w * d > kMaxCells) return;  // not built: every plan is then empty
    width_ = static_cast<int>(w);
    depth_ = static_cast<int>(d);
    blocked_.assign(static_cast<std::size_t>(w * d), 0);
    for (const GroundBox& b : obstacles) block(b);
    builtFrom_ = obstacles;
    builtLo_ = lo;
    builtHi_ = hi;
}

// Blocks the cells whose centre is within the clearance of the box. Only cells near the box
// can be: those of its bounding rectangle grown by the clearance and a cell for rounding (a
// box whose axes are not unit and at right angles, which no collider makes, is tested
// everywhere).
void Navigation::block(const GroundBox& b) {
    Cell from{0, 0}, to{width_ - 1, depth_ - 1};
    const bool square = std::abs(glm::dot(b.axisX, b.axisZ)) < 1e-3f && std::abs(glm::length(b.axisX) - 1.0f) < 1e-3f &&
                        std::abs(glm::length(b.axisZ) - 1.0f) < 1e-3f;
    const Vec2 reach =
        glm::abs(b.axisX) * b.half.x + glm::abs(b.axisZ) * b.half.y + Vec2{settings_.clearance + settings_.cellSize};
    const Vec2 low = b.center - reach, high = b.center + reach;
    // Casting an infinite or NaN coordinate to int is undefined, so a box with one skips the
    // narrowing and is tested against the whole grid.
    if (square && std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) && std::isfinite(high.y)) {
        const Cell lo = cellAt(low), hi = cellAt(high);
        // Clamping to the grid keeps a box that reaches past the border from indexing outside
        // blocked_.
        from = {std::max(from.x, lo.x), std::max(from.z, lo.z)};
        to = {std::min(to.x, hi.x), std::min(to.z, hi.z)};
    }
    for (int z = from.z; z <= to.z; ++z)
        for (int x = from.x; x <= to.x; ++x) {
            auto& cell = blocked_[static_cast<std::size_t>(index({x, z}))];
            if (!cell && distanceTo(b, centerOf({x, z})) < settings_.clearance) cell = 1;
        }
}

Navigation::Cell Navigation::cellAt(Vec2 p) const {
    // Rounds down instead of toward zero: a point 0.3 cells left of the origin gets column -1,
    // where a plain cast would put it in column 0.
    const Vec2 g = (p - origin_) / settings_.cellSize;
    return {static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y))};
}

Vec2 Navigation::centerOf(Cell c) const {
    return origin_ + (Vec2{static_cast<float>(c.x), static_cast<float>(c.z)} + Vec2{0.5f}) * settings_.cellSize;
}

bool Navigation::blocked(Vec2 p) const { return !freeCell(cellAt(p)); }

// The free cell nearest to `from` within `within` units, by rings of growing size.
bool Navigation::nearestFree(Cell from, float within, Cell& out) const {
    if (freeCell(from)) {
        out = from;
        return true;
    }
    const int rings = static_cast<int>(std::ceil(within / settings_.cellSize));
    float best = std::numeric_limits<float>::max();
    for (int r = 1; r <= rings; ++r) {
        for (int dz = -r; dz <= r; ++dz)
            for (int dx = -r; dx <= r; ++dx) {
                // Only the rim of the square is looked at; its inside was covered by the smaller
                // rings.
                if (std::max(std::abs(dx), std::abs(dz)) != r) continue;
                const Cell c{from.x + dx, from.z + dz};
                const float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dz));
                if (freeCell(c) && dist < best) {
                    best = dist;
                    out = c;
                }
            }
        // Ring r holds distances from r at its sides to about 1.41 r at its corners, so the first
        // hit need not be the nearest. A corner found on ring 3 lies 4.24 cells away, and a side
        // cell of ring 4 at distance 4 still beats it.
        if (best <= static_cast<float>(r)) return true;  // no later ring can be nearer
    }
    // Reached when no cell was found, where the huge initial best gives false, or when the last
    // ring offered only a cell off its sides. The caller may use `out` only after true.
    return best * settings_.cellSize <= within;
}

bool Navigation::search(Cell start, Cell goal, std::vector<Cell>& cells) const {
    const std::size_t n = blocked_.size();
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int> from(n, -1);
    using Entry = std::pair<float, int>;  // estimated total, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    auto estimate = [goal](Cell c) {  // octile distance: exact on an empty 8-way grid
        const float dx = static_cast<float>(std::abs(c.x - goal.x)), dz = static_cast<float>(std::abs(c.z - goal.z));
        // Counts in cells: 3 across and 1 down cost one diagonal and two straight steps, about
        // 3.41. It never exceeds the real cost, which the early stop at the goal relies on.
        return std::max(dx, dz) + (kDiagonal - 1.0f) * std::min(dx, dz);
    };
    cost[static_cast<std::size_t>(index(start))] = 0.0f;
    open.push({estimate(start), index(start)});
    while (!open.empty()) {
        const auto [f, i] = open.top();
        open.pop();
        const Cell c{i % width_, i / width_};
        const float g = cost[static_cast<std::size_t>(i)];
        // The queue cannot lower an entry's priority, so a cheaper route pushes a second one. When
        // the older, dearer entry surfaces, its total is above the one rebuilt from cost and it is
        // dropped; the small margin absorbs float rounding.
        if (f > g + estimate(c) + 1e-4f) continue;  // a stale entry
        if (i == index(goal)) break;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dz) continue;
                const Cell next{c.x + dx, c.z + dz};
                if (!freeCell(next)) continue;
                // No cutting corners: a diagonal step needs both sides free.
                if (dx && dz && (!freeCell({c.x + dx, c.z}) || !freeCell({c.x, c.z + dz}))) continue;
                const float ng = g + (dx && dz ? kDiagonal : 1.0f);
                const auto ni = static_cast<std::size_t>(index(next));
                if (ng >= cost[ni]) continue;
                cost[ni] = ng;
                from[ni] = i;
                open.push({ng + estimate(next), index(next)});
            }
    }
    // A goal without a predecessor was never reached, unless it is the start itself, which has
    // none either.
    if (from[static_cast<std::size_t>(index(goal))] < 0 && index(goal) != index(start)) return false;
    cells.clear();
    // Follows the predecessors back from the goal. The start keeps -1, because no route can
    // undercut its cost of 0, and that ends the loop.
    for (int i = index(goal); i >= 0; i = from[static_cast<std::size_t>(i)]) cells.push_back({i % width_, i / width_});
    std::reverse(cells.begin(), cells.end());
    return true;
}

bool Navigation::clearLine(Vec2 a, Vec2 b) const {
    const float len = glm::length(b - a);
    // Samples every quarter cell or closer, both ends included; the minimum of one avoids dividing
    // by zero when the points coincide.
    const int samples = std::max(1, static_cast<int>(std::ceil(len / (settings_.cellSize * 0.25f))));
    for (int s = 0; s <= samples; ++s)
        if (blocked(a + (b - a) * (static_cast<float>(s) / static_cast<float>(samples)))) return false;
    return true;
}

// Keeps only the corners: from each kept point, the farthest later cell still in sight.
std::vector<Vec2> Navigation::straighten(const std::vector<Cell>& cells, Vec2 goal) const {
    std::vector<Vec2> points;
    // The first cell is left out because the walker already stands there.
    for (std::size_t i = 1; i < cells.size(); ++i) points.push_back(centerOf(cells[i]));
    if (!points.empty() && !blocked(goal)) points.back() = goal;
    std::vector<Vec2> out;
    Vec2 at = cells.empty() ? goal : centerOf(cells.front());
    std::size_t i = 0;
    while (i < points.size()) {
        // Without a farther point in sight the next one is taken, so each round advances by at
        // least one. If points 0 to 2 are visible and later ones are not, 2 is kept and the search
        // goes on from 3.
        std::size_t far = i;
        for (std::size_t j = points.size(); j-- > i + 1;)
            if (clearLine(at, points[j])) {
                far = j;
                break;
            }
        out.push_back(points[far]);
        at = points[far];
        i = far + 1;
    }
    return out;
}

std::vector<Vec2> Navigation::planPath(Vec2 from, Vec2 to) const {
    if (!built()) return {};
    Cell start, goal;
    // Someone pressed against a wall still stands in a blocked cell: start from the nearest
    // free one.
    if (!nearestFree(cellAt(from), settings_.clearance + settings_.cellSize * 2.0f, start)) return {};
    if (!nearestFree(cellAt(to), settings_.goalSearch, goal)) return {};
    std::vector<Cell> cells;
    if (!search(start, goal, cells)) return {};
    const Vec2 end = freeCell(cellAt(to)) ? to : centerOf(goal);
    // Both ends share a cell: straighten would drop that only cell and return an empty path, which
    // reads as no route.
    if (cells.size() == 1) return {end};
    return straighten(cells, end);
}

std::vector<Vec3> Navigation::planPath(Vec3 from, Vec3 to) const {
    std::vector<Vec3> out;
    // The plan is flat: a Vec2's y carries the world z, and each point takes the height of `from`,
    // whatever the height of `to`.
    for (Vec2 p : planPath(Vec2{from.x, from.z}, Vec2{to.x, to.z})) out.push_back({p.x, from.y, p.y});
    return out;
}

}  // namespace td
