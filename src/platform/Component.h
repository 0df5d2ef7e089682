#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace td {

class ComponentClass;
class Engine;
class GameObject;

// Base of every controller and engine component. The engine calls the hooks; all are optional.
// A component is *running* while it is enabled and its object is live.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Engine& engine() const;
    const ComponentClass& componentClass() const { return *class_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const;
    void initEnabled(bool on) { enabled_ = on; }  // scene loaders, before the object is live

    // --- hooks ---------------------------------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onDestroy() {}

    // --- named steps -------------------------------------------------------------------
    // Calls a step of this component's class by name; a step the class does not have is a
    // logged no-op (false).
    bool invoke(std::string_view step, std::optional<int> arg = std::nullopt);
    // Schedules a step of this component by name, on game time.
    void schedule(std::string_view step, double delay);
    void repeat(std::string_view step, double firstDelay, double interval);
    void cancelScheduled();                   // all of this component's scheduled steps
    void cancelScheduled(std::string_view step);
    bool isScheduled(std::string_view step) const;

    // --- waiting routines ----------------------------------------------------------------
    void startRoutine(Routine routine);
    void stopRoutines();

protected:
    Component() = default;

    // First line of every named step: records the `step` trace event however it was reached.
    void beginStep(std::string_view name) const;
    void beginStep(std::string_view name, long long arg) const;

    // Binding helpers: an empty binding warns once per scene and does nothing.
    bool bound(const RefBase& ref, const void* ptr) const;
    template <class T>
    bool bound(const Ref<T>& ref) const { return bound(ref, ref.ptr); }
    void activate(const Ref<GameObject>& ref, bool on) const;
    void activate(GameObject* object, bool on, const char* what) const;
    void warnUnbound(const char* field) const;

    void log(std::string_view text) const;

private:
    friend class GameObject;
    friend class Engine;

    GameObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasRunning_ = false;   // the last running state the hooks were told about
    bool inUpdateList_ = false;
};

}  // namespace td
