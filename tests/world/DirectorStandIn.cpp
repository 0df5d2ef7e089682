/*
 * Registers every name in kDirectorSteps as a step bound to its own record<I>, so a name's table
 * position picks its handler.
 */
#include "DirectorStandIn.h"

#include <utility>

#include "platform/Registry.h"

namespace td::test {

namespace {
template <std::size_t... I>
void addSteps(ClassBuilder<DirectorStandIn>& cls, std::index_sequence<I...>) {
    (cls.step(kDirectorSteps[I], &DirectorStandIn::record<I>), ...);
}
}  // namespace

TD_COMPONENT(DirectorStandIn) { addSteps(cls, std::make_index_sequence<std::size(kDirectorSteps)>{}); }

}  // namespace td::test
