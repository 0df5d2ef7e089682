#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(BoxCollider) {
    cls.field("isTrigger", &BoxCollider::isTrigger)
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
}
TD_COMPONENT(SphereCollider) {
    cls.field("isTrigger", &SphereCollider::isTrigger)
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
}
TD_COMPONENT(Body) { cls.field("radius", &Body::radius).field("center", &Body::center); }

namespace {

// Spheres scale by their largest axis, so they stay round and cover the stretched shape: radius
// 0.5 under scale (1, 2, 1) becomes 1.
float maxComponent(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }

}  // namespace

// --- shapes ---------------------------------------------------------------------------------

// One walk up the parent chain: the world matrix's columns are the box's axes scaled.
const BoxCollider::WorldBox& BoxCollider::refreshBox() const {
    const Transform& t = object().transform();
    transform_ = &t;
    const std::uint64_t version = t.worldVersion();
    const Mat4 m = t.worldMatrix();
    box_.center = Vec3(m * Vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const Vec3 column(m[i]);
        const float length = glm::length(column);
        box_.axis[i] = length > 1e-12f ? column / length : Vec3(i == 0, i == 1, i == 2);
        box_.half[i] = 0.5f * size[i] * length;
    }
    // Rays and points farther than this miss the box: most of the boxes a ray or a zone is
    // tested against are far away. The margin keeps that true whatever the rounding.
    box_.reach = glm::length(box_.half) * 1.001f + 1e-4f;
    const Vec2 ax{box_.axis[0].x, box_.axis[0].z};
    const Vec2 az{box_.axis[2].x, box_.axis[2].z};
    footprint_.center = {box_.center.x, box_.center.z};
    footprint_.axisX = glm::length(ax) > 1e-6f ? glm::normalize(ax) : Vec2{1, 0};
    footprint_.axisZ = glm::length(az) > 1e-6f ? glm::normalize(az) : Vec2{0, 1};
    footprint_.half = {box_.half.x, box_.half.z};
    footprint_.minY = box_.center.y - box_.half.y;
    footprint_.maxY = box_.center.y + box_.half.y;
    boxVersion_ = version;
    boxCenter_ = center;
    boxSize_ = size;
    return box_;
}

// Measures the squared distance from a sphere of radius r to the box by adding up how far its
// centre lies beyond each pair of faces. With half sizes 1 and r 0.5, a local point (1.3, 1.3, 0)
// gives 0.18 against 0.25 and is in; (1.4, 1.4, 0) gives 0.32 and is out, although neither axis
// alone exceeds r.
bool BoxCollider::containsPoint(Vec3 world, float r) const {
    const WorldBox& b = worldBox();
    const Vec3 d = world - b.center;
    const float outside = b.reach + r;
    if (glm::dot(d, d) > outside * outside) return false;
    float dist2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float p = glm::dot(d, b.axis[i]);
        const float excess = std::abs(p) - b.half[i];
        if (excess > 0.0f) dist2 += excess * excess;
    }
    return dist2 <= r * r;
}

// Narrows the stretch tMin..tMax of the ray to the part between each pair of opposite faces; a hit
// is what remains after all three. A start inside the box gives distance 0, and `distance` is
// written only on a hit.
bool BoxCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    const WorldBox& b = worldBox();
    float tMin = 0.0f, tMax = maxDistance;
    const Vec3 d = b.center - ray.origin;
    // The ray (of unit direction) passes the sphere around the box wide, or it lies behind
    // the ray's start or beyond its length.
    const float along = glm::dot(d, ray.direction);
    if (along + b.reach < 0.0f || along - b.reach > maxDistance) return false;
    // By Pythagoras, the left side is the squared distance from the box's centre to the ray's
    // line.
    if (glm::dot(d, d) - along * along > b.reach * b.reach) return false;
    for (int i = 0; i < 3; ++i) {
        const float e = glm::dot(b.axis[i], d);
        const float f = glm::dot(b.axis[i], ray.direction);
        if (std::abs(f) > 1e-8f) {
            // Ray lengths at which the two face planes are crossed. With the centre 5 ahead, half
            // size 1 and f = 1 they are 6 and 4, hence the swap, and the ray enters at 4.
            float t1 = (e + b.half[i]) / f;
            float t2 = (e - b.half[i]) / f;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        } else if (-e - b.half[i] > 0.0f || -e + b.half[i] < 0.0f) {
            // Running parallel to these faces, the ray can never get between them if it starts
            // outside.
            return false;
        }
    }
    distance = tMin;
    return true;
}

Collider::Footprint BoxCollider::footprint() const {
    // Called for its side effect: it brings footprint_ up to date.
    worldBox();
    return footprint_;
}

// The footprint's corners lie within the box's reach of its centre.
Collider::GroundCircle BoxCollider::groundCircle() const {
    const WorldBox& b = worldBox();
    return {{b.center.x, b.center.z}, b.reach};
}

bool SphereCollider::containsPoint(Vec3 world, float r) const {
    const Vec3 c = Vec3(object().transform().worldMatrix() * Vec4(center, 1.0f));
    const float R = radius * maxComponent(glm::abs(object().transform().lossyScale())) + r;
    return glm::dot(world - c, world - c) <= R * R;
}

// Solves the quadratic for the ray meeting the sphere. The direction must be of unit length, or t
// would not be a distance.
bool SphereCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Vec3 c = Vec3(object().transform().worldMatrix() * Vec4(center, 1.0f));
    const float R = radius * maxComponent(glm::abs(object().transform().lossyScale()));
    const Vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - R * R;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    // The nearer crossing is behind the start, so the far one is tried. From the centre of a
    // sphere of radius 1 the roots are -1 and 1, and the hit is at 1, where a box would report 0.
    if (t < 0.0f) t = -b + std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    return true;
}

Collider::Footprint SphereCollider::footprint() const {
    const Vec3 c = Vec3(object().transform().worldMatrix() * Vec4(center, 1.0f));
    const float R = radius * maxComponent(glm::abs(object().transform().lossyScale()));
    // The square around the circle, so its corners reach beyond the sphere.
    return {{c.x, c.z}, {1, 0}, {0, 1}, {R, R}, c.y - R, c.y + R};
}

// The footprint is a square round the sphere: its corners are √2 radii out.
Collider::GroundCircle SphereCollider::groundCircle() const {
    const Footprint f = footprint();
    return {f.center, f.half.x * 1.4143f + 1e-4f};
}

Vec3 Body::worldCenter() const { return Vec3(object().transform().worldMatrix() * Vec4(center, 1.0f)); }

// --- the world's physics -------------------------------------------------------------------

void Physics::componentRunning(Component& c, bool running) {
    auto update = [running](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (running && it == list.end()) list.push_back(item);
        if (!running && it != list.end()) list.erase(it);
    };
    if (auto* col = dynamic_cast<Collider*>(&c)) {
        const std::size_t zonesBefore = zones_.size();
        update(colliders_, col);
        // Zones are the colliders that were triggers when they started running. Leaving the
        // list never depends on the flag, so a flag changed since cannot leave a stale entry.
        if (col->isTrigger || !running) update(zones_, col);
        running ? startIndexing(*col) : stopIndexing(*col);
        if (zones_.size() > zonesBefore) {
            col->zoneOrder_ = ++nextOrder_;
            zoneGrid_.insert(*col);
        }
        if (!running)  // a volume that stops being live forgets its contacts without an exit
            contacts_.erase(
                std::remove_if(contacts_.begin(), contacts_.end(), [col](const Contact& k) { return k.zone == col; }),
                contacts_.end());
    } else if (auto* body = dynamic_cast<Body*>(&c)) {
        update(bodies_, body);
        if (!running) bodyLeftEveryZone(*body);
    } else if (auto* cam = dynamic_cast<Camera*>(&c)) {
        update(cameras_, cam);
    }
}

// --- the grid ------------------------------------------------------------------------------

void Physics::startIndexing(Collider& c) {
    if (c.filed_) return;
    c.filed_ = true;
    c.order_ = ++nextOrder_;
    grid_.insert(c);
    c.object().transform().watchMoves(true);
}

void Physics::stopIndexing(Collider& c) {
    if (!c.filed_) return;
    c.filed_ = false;
    grid_.remove(c);
    zoneGrid_.remove(c);
    c.zoneOrder_ = 0;
    c.object().transform().watchMoves(false);
    if (c.moveQueued_) {
        c.moveQueued_ = false;
        moved_.erase(std::find(moved_.begin(), moved_.end(), &c));
    }
}

void Physics::objectMoved(GameObject& object) {
    for (const auto& comp : object.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->filed_ && !c->moveQueued_) {
            c->moveQueued_ = true;
            moved_.push_back(c);
        }
}

void Physics::shapeChanged(Collider& c) {
    if (c.filed_ && !c.moveQueued_) {
        c.moveQueued_ = true;
        moved_.push_back(&c);
    }
}

// Reading a moved collider's place cleans its transform, so that its next move tells again.
void Physics::fileMoved() const {
    for (Collider* c : moved_) {
        c->moveQueued_ = false;
        grid_.moved(*c);
        zoneGrid_.moved(*c);
    }
    moved_.clear();
}

void Physics::sortByOrder(std::vector<Collider*>& list) {
    std::sort(list.begin(), list.end(), [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
}

const std::vector<Collider*>& Physics::collidersNear(Vec2 at, float radius, const Collider* after) const {
    fileMoved();
    near_.clear();
    const float r = radius + 1e-3f;
    if (askEveryCollider_)
        near_ = colliders_;
    else
        grid_.near(at - Vec2(r), at + Vec2(r), near_);
    if (after)
        near_.erase(std::remove_if(near_.begin(), near_.end(),
                                   [after](const Collider* c) { return c->order_ <= after->order_; }),
                    near_.end());
    sortByOrder(near_);
    return near_;
}

// The greatest depth wins, then the greatest liveStamp; null when no camera runs.
Camera* Physics::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (!best || c->depth > best->depth || (c->depth == best->depth && c->liveStamp > best->liveStamp)) best = c;
    return best;
}

// The nearest hit wins; of hits at one distance, the collider that started running last (as a
// walk over `colliders_` that keeps each hit not farther than the best finds). A collider's
// distance does not depend on the bound it is asked with, once it is at most that bound: so
// the colliders can be asked in any order, each once.
bool Physics::raycast(const Ray& ray, float maxDistance, unsigned layers, RaycastHit& hit) const {
    fileMoved();
    bool any = false;
    float best = maxDistance;
    auto ask = [&](Collider* c) {
        const int layer = c->object().layer();
        if (c->isTrigger || layer < 0 || layer > 31 || !((layers >> layer) & 1u)) return;
        float d = 0.0f;
        if (!c->raycast(ray, best, d) || d > best) return;
        if (any && d == best && c->order_ < hit.collider->order_) return;
        best = d;
        hit.collider = c;
        hit.distance = d;
        hit.point = ray.origin + ray.direction * d;
        any = true;
    };
    const Vec2 across{ray.direction.x, ray.direction.z};
    const float shadow = maxDistance * glm::length(across);
    constexpr float kLongest = 512.0f * ColliderGrid::kCellSize;
    if (askEveryCollider_ || !std::isfinite(shadow) || !std::isfinite(maxDistance) || shadow > kLongest) {
        for (Collider* c : colliders_) ask(c);
        return any;
    }
    // Along the ray's shadow on the ground a cell's length at a time, from its start: a hit
    // lies in the cells of its own piece, so once the best is nearer than a piece's end the
    // pieces beyond cannot beat it nor tie with it.
    const int pieces = std::max(1, static_cast<int>(std::ceil(shadow / ColliderGrid::kCellSize)));
    Vec3 a = ray.origin;
    for (int i = 0; i < pieces; ++i) {
        const float end = maxDistance * static_cast<float>(i + 1) / static_cast<float>(pieces);
        const Vec3 b = ray.origin + ray.direction * end;
        const Vec2 lo{std::min(a.x, b.x) - 1e-3f, std::min(a.z, b.z) - 1e-3f};
        const Vec2 hi{std::max(a.x, b.x) + 1e-3f, std::max(a.z, b.z) + 1e-3f};
        near_.clear();
        grid_.near(lo, hi, near_, i == 0);
        for (Collider* c : near_) ask(c);
        if (any && best < end) break;
        a = b;
    }
    return any;
}

void Physics::updateContacts() {
    scratch_.clear();
    if (bodies_.empty() && contacts_.empty()) return;
    bodyCenters_.clear();
    for (Body* body : bodies_) bodyCenters_.push_back(body->worldCenter());
    zonesAround(bodyCenters_);
    auto same = [](const Contact& a, const Contact& b) { return a.zone == b.zone && a.body == b.body; };
    // Exits first (contacts that ended), then enters; each is checked again before it is told,
    // since a hook may switch zones and bodies on or off.
    for (std::size_t i = 0; i < contacts_.size();) {
        const Contact k = contacts_[i];
        if (std::none_of(scratch_.begin(), scratch_.end(), [&](const Contact& s) { return same(s, k); })) {
            contacts_.erase(contacts_.begin() + static_cast<long>(i));
            notify(*k.zone, *k.body, false);
        } else {
            ++i;
        }
    }
    for (const Contact& s : scratch_) {
        if (std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& k) { return same(s, k); })) continue;
        if (!s.zone->running() || !s.body->running()) continue;
        contacts_.push_back(s);
        notify(*s.zone, *s.body, true);
    }
}

// The zones each body stands in, in the order of zones then bodies.
void Physics::zonesAround(const std::vector<Vec3>& centers) {
    fileMoved();
    if (askEveryCollider_) {
        for (Collider* zone : zones_) {
            if (!zone->isTrigger) continue;  // turned solid since
            for (std::size_t i = 0; i < bodies_.size(); ++i) {
                Body* body = bodies_[i];
                if (&zone->object() == &body->object()) continue;
                if (zone->containsPoint(centers[i], body->radius)) scratch_.push_back({zone, body});
            }
        }
        return;
    }
    candidates_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body* body = bodies_[i];
        const Vec2 at{centers[i].x, centers[i].z};
        const float r = body->radius + 1e-3f;
        near_.clear();
        zoneGrid_.near(at - Vec2(r), at + Vec2(r), near_);
        for (Collider* zone : near_) {
            if (!zone->isTrigger) continue;  // turned solid since
            if (&zone->object() == &body->object()) continue;
            if (zone->containsPoint(centers[i], body->radius)) candidates_.push_back({zone, i});
        }
    }
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.zone->zoneOrder_ != b.zone->zoneOrder_ ? a.zone->zoneOrder_ < b.zone->zoneOrder_ : a.body < b.body;
    });
    for (const Candidate& k : candidates_) scratch_.push_back({k.zone, bodies_[k.body]});
}

// A body that is hidden has left the zones it stood in: a door held open by it closes, as it
// would have had the body walked out. The contacts go first and each exit is told after, since
// a zone's hook may hide or show other bodies and zones.
void Physics::bodyLeftEveryZone(Body& body) {
    std::vector<Collider*> left;
    for (const Contact& k : contacts_)
        if (k.body == &body) left.push_back(k.zone);
    if (left.empty()) return;
    contacts_.erase(
        std::remove_if(contacts_.begin(), contacts_.end(), [&body](const Contact& k) { return k.body == &body; }),
        contacts_.end());
    for (Collider* zone : left)
        if (zone->running()) notify(*zone, body, false);
}

void Physics::notify(Collider& zone, Body& body, bool enter) {
    GameObject& zoneObj = zone.object();
    GameObject& bodyObj = body.object();
    engine_.trace()
        .event("zone")
        .str("obj", zoneObj.name())
        .str("tag", zoneObj.tag())
        .str("body", bodyObj.name())
        .str("bodyTag", bodyObj.tag())
        .str("op", enter ? "enter" : "exit");
    auto tell = [enter](GameObject& self, GameObject& other) {
        const auto& comps = self.components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component& c = *comps[i];
            if (!c.running()) continue;
            enter ? c.onTriggerEnter(other) : c.onTriggerExit(other);
        }
    };
    ++contactsTold_;
    tell(zoneObj, bodyObj);
    tell(bodyObj, zoneObj);
}

}  // namespace td
