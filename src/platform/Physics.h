#pragma once
// Colliders, trigger volumes, bodies and ray casts.
//
// A collider is a box or a sphere on an object. Trigger colliders are zones: they report the
// enter and exit of bodies (objects with a `Body`, such as the player and walking characters).
// Solid colliders are walls, desks and doors: rays hit them and walking is stopped by them.
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Math.h"

namespace td {

class Engine;
class GameObject;

class Collider : public Component {
public:
    // Read when the collider starts running (a zone then) and each frame (a zone turned solid
    // stops reporting); to make a solid collider a zone, set it before it runs.
    bool isTrigger = false;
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
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1.0f};
    bool containsPoint(Vec3 world, float radius) const override;
    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;
    Footprint footprint() const override;

    // The box in the world: kept while the object, its parents, centre and size stay put,
    // with its footprint (walkers ask for it of every box they pass, every frame).
    struct WorldBox {
        Vec3 center{0.0f};
        Vec3 axis[3];
        Vec3 half{0.0f};
        float reach = 0.0f;  // a little over the distance from the centre to a corner
    };
    const WorldBox& worldBox() const;

private:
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
    const std::vector<Body*>& bodies() const { return bodies_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera() const;

    // Engine hooks.
    void componentRunning(Component& c, bool running);
    void updateContacts();
    void sceneUnloaded() { contacts_.clear(); }

private:
    struct Contact {
        Collider* zone;
        Body* body;
    };
    void notify(Collider& zone, Body& body, bool enter);
    void bodyLeftEveryZone(Body& body);

    Engine& engine_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> zones_;
    std::vector<Body*> bodies_;
    std::vector<Camera*> cameras_;
    std::vector<Contact> contacts_;
    std::vector<Contact> scratch_;
    std::vector<Vec3> bodyCenters_;
};

}  // namespace td
