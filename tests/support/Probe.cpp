/*
 * Registers Probe's fields and steps under string names, which is how its own schedule("Ping",
 * ...) call finds Ping.
 */
#include "support/Probe.h"

#include "platform/Registry.h"

namespace td::test {

TD_COMPONENT(Probe) {
    cls.field("label", &Probe::label)
        .field("buddy", &Probe::buddy)
        .step("Ping", &Probe::Ping)
        .step("Add", &Probe::Add)
        .step("Chain", &Probe::Chain)
        .step("Pong", &Probe::Pong);
}

}  // namespace td::test
