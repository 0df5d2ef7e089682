/*
 * The constructor keeps both pointers without copying the text, so the strings must outlive the
 * step, and hands the pair to the registry.
 */
#include "platform/NamedStep.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

NamedStep::NamedStep(const char* cls, const char* name, std::source_location where) : className(cls), step(name) {
    Registry::get().requireStep(cls, name, where);
}

bool NamedStep::callOn(Engine& engine, std::optional<int> arg) const {
    return engine.callInstance(className, step, arg);
}

}  // namespace td
