#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/StepKey.h"

namespace td {

class ComponentClass;
class Engine;
class GameObject;
struct StepDef;

// A step named by its function: `&Class::Step`, or a function `void f(Class&)` registered
// as a step of the class.
template <class F>
concept StepFunction = std::is_member_function_pointer_v<F> || std::is_function_v<std::remove_pointer_t<F>>;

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
    // Every way of reaching a step (a button, a zone, a schedule, a dialogue's end, code)
    // runs it through runStep, which records the `step` trace event under the registered
    // name, so no step body spells its own name.
    void runStep(const StepDef& step, std::optional<int> arg = std::nullopt);
    // Calls a step of this component's class by name; a step the class does not have is a
    // logged no-op (false). For names that come from tables and scene data.
    bool invoke(std::string_view step, std::optional<int> arg = std::nullopt);
    // Schedules a step of this component on game time, by name (from a table) or by its
    // function; a scheduled step runs through runStep when it falls due.
    void schedule(std::string_view step, double delay);
    void repeat(std::string_view step, double firstDelay, double interval);
    void cancelScheduled();  // all of this component's scheduled steps
    void cancelScheduled(std::string_view step);
    bool isScheduled(std::string_view step) const;

    // The same by the step's own function, `call(&LevelControl::FadeFalse)`: the name is the
    // one its registration row gives. A function that is no registered step of the class is
    // a programming fault (std::logic_error).
    template <StepFunction F>
    void call(F fn, std::optional<int> arg = std::nullopt) {
        runStep(stepOf(StepKey::of(fn)), arg);
    }
    template <StepFunction F>
    void schedule(F fn, double delay) {
        scheduleStep(stepOf(StepKey::of(fn)), delay, -1.0);
    }
    template <StepFunction F>
    void repeat(F fn, double firstDelay, double interval) {
        scheduleStep(stepOf(StepKey::of(fn)), firstDelay, interval);
    }
    template <StepFunction F>
    void cancelScheduled(F fn) {
        cancelStep(stepOf(StepKey::of(fn)));
    }
    template <StepFunction F>
    bool isScheduled(F fn) const {
        return stepScheduled(stepOf(StepKey::of(fn)));
    }

    // --- waiting routines ----------------------------------------------------------------
    void startRoutine(Routine routine);
    void stopRoutines();

protected:
    Component() = default;

    // Binding helpers: an empty binding warns once per scene and does nothing.
    bool bound(const RefBase& ref, const void* ptr) const;
    template <class T>
    bool bound(const Ref<T>& ref) const {
        return bound(ref, ref.ptr);
    }
    void activate(const Ref<GameObject>& ref, bool on) const;
    void activate(GameObject* object, bool on, const char* what) const;
    void warnUnbound(const char* field) const;

    void log(std::string_view text) const;

private:
    friend class GameObject;
    friend class Engine;

    const StepDef& stepOf(const StepKey& key) const;
    void scheduleStep(const StepDef& step, double firstDelay, double interval);
    void cancelStep(const StepDef& step);
    bool stepScheduled(const StepDef& step) const;

    GameObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasRunning_ = false;  // the last running state the hooks were told about
    bool inUpdateList_ = false;
};

}  // namespace td
