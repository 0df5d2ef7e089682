/*
 * Gives components their running state, named steps and routines, and passes the lasting work on
 * to the engine and its scheduler. A step given by name or by function is first resolved to its
 * StepDef, and the immediate calls then meet in runStep while the delayed ones go to the
 * scheduler. An unknown name from data is tolerated, but an unknown function throws.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

#include <stdexcept>

namespace td {

Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::className() const { return class_->name(); }

bool Component::running() const { return enabled_ && object_->live(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    engine().trace().event("enabled").str("obj", object_->name()).str("comp", className()).boolean("on", on);
    const bool nowRunning = running();
    // On an object that is not live the flag changes and is traced, but no hook runs, because the
    // component was not running before and is not now.
    if (nowRunning == wasRunning_) return;
    // Recorded before the hooks, so an onEnable that disables its own component compares against
    // true and gets its onDisable.
    wasRunning_ = nowRunning;
    if (nowRunning) {
        engine().componentStartedRunning(*this);
        onEnable();
    } else {
        engine().componentStoppedRunning(*this);
        onDisable();
    }
}

void Component::runStep(const StepDef& step, std::optional<int> arg) {
    {
        Trace::Event event = engine().trace().event("step");  // written at the end of this block
        event.str("comp", className()).str("obj", object_->name()).str("name", step.name);
        if (step.arg != StepArg::None) event.integer("arg", arg.value_or(0));
    }
    // The step event is already written, so whatever the body traces comes after it. A missing
    // argument arrives as 0.
    step.call(*this, arg.value_or(0));
}

namespace {
// A name from a table that the registry did not find: the table's own check reports it at
// start-up; here it is a logged no-op.
const StepDef* stepNamed(const Component& c, std::string_view step) {
    const StepDef* def = c.componentClass().step(step);
    if (!def) c.engine().warnOnce(&c, c.className() + " has no step " + std::string(step));
    return def;
}
}  // namespace

bool Component::invoke(std::string_view step, std::optional<int> arg) {
    const StepDef* def = stepNamed(*this, step);
    if (def) runStep(*def, arg);
    return def != nullptr;
}

void Component::schedule(std::string_view step, double delay) {
    // The interval of -1 sets a single run apart from a repeat.
    if (const StepDef* def = stepNamed(*this, step)) scheduleStep(*def, delay, -1.0);
}

void Component::repeat(std::string_view step, double firstDelay, double interval) {
    if (const StepDef* def = stepNamed(*this, step)) scheduleStep(*def, firstDelay, interval);
}

void Component::cancelScheduled() { engine().scheduler().cancel(*this); }

void Component::cancelScheduled(std::string_view step) {
    // No warning here, unlike schedule(): a step the class lacks cannot have been scheduled, so
    // there is nothing to cancel.
    if (const StepDef* def = class_->step(step)) cancelStep(*def);
}

bool Component::isScheduled(std::string_view step) const {
    const StepDef* def = class_->step(step);
    return def && stepScheduled(*def);
}

const StepDef& Component::stepOf(const StepKey& key) const {
    const StepDef* def = class_->step(key);
    if (!def) throw std::logic_error(className() + ": a step function that no registration row of the class names");
    return *def;
}

void Component::scheduleStep(const StepDef& step, double firstDelay, double interval) {
    engine().scheduler().add(*this, step, engine().now() + firstDelay, interval);
}

void Component::cancelStep(const StepDef& step) { engine().scheduler().cancel(*this, step); }

bool Component::stepScheduled(const StepDef& step) const { return engine().scheduler().has(*this, step); }

void Component::startRoutine(Routine routine) { engine().startRoutine(*this, std::move(routine)); }

void Component::stopRoutines() { engine().stopRoutines(*this); }

void Component::warnUnbound(const char* field) const {
    engine().warnOnce(this, std::string(className()) + " on " + object_->path() + ": binding '" + field + "' is empty");
}

bool Component::bound(const RefBase& ref, const void* ptr) const {
    // The pointer comes separately because RefBase is used here only for the field name in the
    // warning.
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
