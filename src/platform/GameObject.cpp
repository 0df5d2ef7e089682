/*
 * Keeps the object tree and carries liveness down it. Attaching a child, changing the active flag
 * or adding a component to a live object leads to the component hooks: awake once, then onEnable
 * and onDisable as running starts and stops. Objects not yet attached only store their state, and
 * their hooks wait until they join the world.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

#include <stdexcept>

namespace td {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform_.parentChanged(&transform_);
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    // Under an unattached parent the child is only linked: no revision change and no hooks.
    if (attached_) {
        ++engine_.worldRevision_;
        ref.attached_ = true;
        ref.updateLive(live_);
    }
    return ref;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Component* GameObject::component(std::string_view className) const {
    for (const auto& c : components_)
        if (c->className() == className) return c.get();
    return nullptr;
}

Component& GameObject::initComponent(const ComponentClass& cls) {
    auto c = cls.create();
    c->object_ = this;
    c->class_ = &cls;
    // Bindings run before the component joins the list and before any hook can see it.
    for (const auto& f : cls.fields())
        if (f.nameBinding) f.nameBinding(*c);
    components_.push_back(std::move(c));
    return *components_.back();
}

Component& GameObject::addComponent(std::string_view className) {
    const ComponentClass* cls = Registry::get().find(className);
    if (!cls) throw std::invalid_argument("no component class named " + std::string(className));
    return addComponent(*cls);
}

Component& GameObject::addComponent(const ComponentClass& cls) {
    Component& ref = initComponent(cls);
    if (attached_) ++engine_.worldRevision_;
    if (live_) {
        // Set before the call, so a liveness change made inside awake cannot run awake a second
        // time.
        ref.awoken_ = true;
        ref.awake();
        // Read after awake, which may have changed `enabled_` or already started the component.
        if (ref.enabled_ && !ref.wasRunning_) {
            ref.wasRunning_ = true;
            engine_.componentStartedRunning(ref);
            ref.onEnable();
        }
    }
    return ref;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    engine_.trace().event("active").str("obj", name_).str("path", path()).boolean("on", on);
    // A root has no parent to wait for, so its own flag alone decides.
    if (attached_) updateLive(parent_ ? parent_->live_ : true);
}

// Runs the activation hooks of this object and its children, parent before child and
// components in declaration order, after a change of this object's liveness.
void GameObject::updateLive(bool parentLive) {
    const bool nowLive = parentLive && active_;
    // Ends the walk where nothing changes: a child with its own flag off stays dead when its
    // parent goes live, and its subtree is not visited.
    if (nowLive == live_) return;
    live_ = nowLive;
    if (nowLive) {
        liveSince_ = engine_.nextLiveStamp();
        // Goes by index and reads the size again each round, because a hook may add components and
        // reallocate the vector, which would invalidate iterators. The component itself stays in
        // place.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (!live_) return;  // a hook deactivated us again
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            // `live_` is tested again because awake may have deactivated the object.
            if (c.enabled_ && !c.wasRunning_ && live_) {
                c.wasRunning_ = true;
                engine_.componentStartedRunning(c);
                c.onEnable();
            }
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.wasRunning_) {
                c.wasRunning_ = false;
                engine_.componentStoppedRunning(c);
                c.onDisable();
            }
            // Outside the test above, so routines of components that were not running are stopped
            // too.
            engine_.stopRoutines(c);
        }
    }
    // Passes the current `live_`, not `nowLive`, since a hook may have changed it meanwhile.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->updateLive(live_);
}

}  // namespace td
