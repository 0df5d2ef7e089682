#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::className() const { return class_->name(); }

bool Component::running() const { return enabled_ && object_->live(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    engine().trace().event("enabled").str("obj", object_->name()).str("comp", className()).boolean("on", on);
    const bool nowRunning = running();
    if (nowRunning == wasRunning_) return;
    wasRunning_ = nowRunning;
    if (nowRunning) {
        engine().componentStartedRunning(*this);
        onEnable();
    } else {
        engine().componentStoppedRunning(*this);
        onDisable();
    }
}

bool Component::invoke(std::string_view step, std::optional<int> arg) {
    const StepDef* def = class_->step(step);
    if (!def) {
        engine().warnOnce(this, std::string(className()) + " has no step " + std::string(step));
        return false;
    }
    def->call(*this, arg.value_or(0));
    return true;
}

void Component::schedule(std::string_view step, double delay) {
    engine().scheduler().add(*this, step, engine().now() + delay, -1.0);
}

void Component::repeat(std::string_view step, double firstDelay, double interval) {
    engine().scheduler().add(*this, step, engine().now() + firstDelay, interval);
}

void Component::cancelScheduled() { engine().scheduler().cancel(*this); }

void Component::cancelScheduled(std::string_view step) { engine().scheduler().cancel(*this, step); }

bool Component::isScheduled(std::string_view step) const { return engine().scheduler().has(*this, step); }

void Component::startRoutine(Routine routine) { engine().startRoutine(*this, std::move(routine)); }

void Component::stopRoutines() { engine().stopRoutines(*this); }

void Component::beginStep(std::string_view name) const {
    engine().trace().event("step").str("comp", className()).str("obj", object_->name()).str("name", name);
}

void Component::beginStep(std::string_view name, long long arg) const {
    engine().trace().event("step").str("comp", className()).str("obj", object_->name()).str("name", name).integer("arg", arg);
}

void Component::warnUnbound(const char* field) const {
    engine().warnOnce(this, std::string(className()) + " on " + object_->path() + ": binding '" + field + "' is empty");
}

bool Component::bound(const RefBase& ref, const void* ptr) const {
    if (ptr) return true;
    warnUnbound(ref.field);
    return false;
}

void Component::activate(const Ref<GameObject>& ref, bool on) const {
    if (bound(ref)) ref->setActive(on);
}

void Component::activate(GameObject* object, bool on, const char* what) const {
    if (object)
        object->setActive(on);
    else
        warnUnbound(what);
}

void Component::log(std::string_view text) const { engine().log(text); }

}  // namespace td
