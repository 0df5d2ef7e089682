#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentCast.h"
#include "platform/Transform.h"

namespace td {

class ComponentClass;
class Engine;

// A node of a scene: name, tag, layer, transform, its own active flag, children, components.
// It is *live* when it and all its ancestors are active.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& addChild(std::unique_ptr<GameObject> child);
    GameObject* findChild(std::string_view name) const;

    bool activeSelf() const { return active_; }
    bool live() const { return live_; }
    // When the object last became live, as a stamp that only grows: a widget shown later is
    // drawn above its siblings shown earlier.
    std::uint64_t liveSince() const { return liveSince_; }
    // A backdrop (a band behind a caption) stands beneath its siblings however late it is shown:
    // as if live since before any of them.
    void drawBeneathSiblings() { liveSince_ = 0; }
    // Changing the flag records an `active` event and runs the activation hooks of every
    // component that starts or stops running; setting the value it has changes nothing.
    void setActive(bool on);

    // Survives scene changes (the ad manager, the ad-break presenter). Root objects only.
    void keepAcrossScenes() { keep_ = true; }
    bool keptAcrossScenes() const { return keep_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* component(std::string_view className) const;
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    // Adds a component of a registered class; it runs its hooks if the object is live.
    Component& addComponent(std::string_view className);
    Component& addComponent(const ComponentClass& cls);
    template <class T>
    T& add();  // defined in Registry.h, which knows the classes

    // For scene loaders: set up an object before it joins the world (no hooks, no trace).
    void initActive(bool on) { active_ = on; }
    Component& initComponent(const ComponentClass& cls);

private:
    friend class Engine;
    friend class Transform;

    void updateLive(bool parentLive);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = false;
    bool keep_ = false;
    bool attached_ = false;  // part of the running world (not a prototype under construction)
    std::uint64_t liveSince_ = 0;
};

}  // namespace td
