#pragma once
// Colliders, trigger volumes, bodies and ray casts.
//
// A collider is a box or a sphere on an object. Trigger colliders are zones: they report the
// enter and exit of bodies (objects with a `Body`, such as the player and walking characters).
// Solid colliders are walls, desks and doors: rays hit them and walking is stopped by them.
#include <cstdint>
#include <vector>

#include "platform/Camera.h"
#include "platform/ColliderGrid.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace td {

class Engine;
class GameObject;

class Collider : public Component {
public:
    // Read when the collider starts running (a zone then) and each frame (a zone turned solid
    // stops reporting); to make a solid collider a zone, set it before it runs.
    bool isTrigger = false;
    // The shape (this centre, a box's size, a sphere's radius) is set before the collider
    // runs; code that changes it while it runs tells `Physics::shapeChanged`.
    Vec3 center{0.0f};

    // World-space tests.
    virtual bool containsPoint(Vec3 world, float radius) const = 0;
    virtual bool raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    // The collider's footprint on the ground plane as an oriented rectangle (walking, paths).
    struct Footprint {
        Vec2 center;
        Vec2 axisX;  // unit
        Vec2 axisZ;  // unit
        Vec2 half;
        float minY, maxY;
    };
    virtual Footprint footprint() const = 0;
    // A circle on the ground plane round the whole shape and its footprint.
    struct GroundCircle {
        Vec2 center;
        float radius;
    };
    virtual GroundCircle groundCircle() const = 0;

private:
    friend class ColliderGrid;
    friend class Physics;
    // Where the grids have it (all colliders, zones) and its place among the running colliders
    // and zones (a count that grows: sorting by it gives the order they started running in).
    mutable GridPlace places_[2];
    bool filed_ = false;
    bool moveQueued_ = false;
    std::uint64_t order_ = 0;
    std::uint64_t zoneOrder_ = 0;  // 0 when not a zone
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1.0f};
    bool containsPoint(Vec3 world, float radius) const override;
    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;
    Footprint footprint() const override;
    GroundCircle groundCircle() const override;

    // The box in the world: kept while the object, its parents, centre and size stay put,
    // with its footprint (walkers ask for it of every box they pass, every frame).
    struct WorldBox {
        Vec3 center{0.0f};
        Vec3 axis[3];
        Vec3 half{0.0f};
        float reach = 0.0f;  // a little over the distance from the centre to a corner
    };
    // The kept box is the common case (nearly every call): it is checked here, inline.
    const WorldBox& worldBox() const {
        if (transform_ && transform_->worldVersion() == boxVersion_ && boxCenter_ == center && boxSize_ == size)
            return box_;
        return refreshBox();
    }

private:
    const WorldBox& refreshBox() const;
    mutable const Transform* transform_ = nullptr;  // the object's, known after the first call
    mutable WorldBox box_;
    mutable Footprint footprint_{};
    mutable std::uint64_t boxVersion_ = 0;
    mutable Vec3 boxCenter_{0.0f}, boxSize_{0.0f};
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    bool containsPoint(Vec3 world, float radius) const override;
    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;
    Footprint footprint() const override;
    GroundCircle groundCircle() const override;
};

// Marks a moving object that zones notice. Its object's tag is what zones compare. Hiding a
// body (its object, or the component, stops running) counts as leaving the zones it was in:
// they are told of its exit at once.
class Body final : public Component {
public:
    float radius = 0.4f;
    Vec3 center{0.0f, 1.0f, 0.0f};
    Vec3 worldCenter() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    Vec3 point{0.0f};
};

class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}

    // Solid colliders only; `layers` says which layers the ray may hit.
    bool raycast(const Ray& ray, float maxDistance, unsigned layers, RaycastHit& hit) const;
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // The running colliders whose ground circle may reach within `radius` of `at`, in the
    // order of `colliders()`; with `after`, only those that come after it there. The list is
    // the physics' own, good until the next question.
    const std::vector<Collider*>& collidersNear(Vec2 at, float radius, const Collider* after = nullptr) const;
    const std::vector<Body*>& bodies() const { return bodies_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera() const;

    // Asks every collider every question, as a walk over all of them does: the grid's
    // answers are checked against it.
    void setAskEveryCollider(bool on) { askEveryCollider_ = on; }

    // Engine hooks.
    void componentRunning(Component& c, bool running);
    void updateContacts();
    // How many times zones and bodies have been told of an entry or exit so far.
    std::uint64_t contactsTold() const { return contactsTold_; }
    void sceneUnloaded() { contacts_.clear(); }
    // An object's transform changed (its own or one above it): its colliders are filed again
    // before the next question.
    void objectMoved(GameObject& object);
    void shapeChanged(Collider& c);

private:
    std::uint64_t contactsTold_ = 0;
    struct Contact {
        Collider* zone;
        Body* body;
    };
    void notify(Collider& zone, Body& body, bool enter);
    void bodyLeftEveryZone(Body& body);
    void startIndexing(Collider& c);
    void stopIndexing(Collider& c);
    void fileMoved() const;
    static void sortByOrder(std::vector<Collider*>& list);
    void zonesAround(const std::vector<Vec3>& centers);

    Engine& engine_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> zones_;
    std::vector<Body*> bodies_;
    std::vector<Camera*> cameras_;
    std::vector<Contact> contacts_;
    std::vector<Contact> scratch_;
    std::vector<Vec3> bodyCenters_;

    mutable ColliderGrid grid_{0};      // every running collider
    mutable ColliderGrid zoneGrid_{1};  // the zones among them
    mutable std::vector<Collider*> moved_;
    mutable std::vector<Collider*> near_;
    struct Candidate {
        Collider* zone;
        std::size_t body;
    };
    std::vector<Candidate> candidates_;
    std::uint64_t nextOrder_ = 0;
    bool askEveryCollider_ = false;
};

}  // namespace td
