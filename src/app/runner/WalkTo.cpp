// Installs the script's `walkto NAME` on every run.
#include <memory>

#include "app/runner/Runner.h"
#include "app/runner/ScriptedWalk.h"

namespace td {

namespace {
struct WalkToPart : RunnerPart {
    explicit WalkToPart(Engine& engine) : walk(engine) {}
    ScriptedWalk walk;
};
}  // namespace

TD_RUNNER_INSTALLER(walkTo, 40) {
    auto part = std::make_unique<WalkToPart>(runner.engine());
    // Taken before the part moves into the runner: the walk sits on the heap, so its address holds
    // when the unique_ptr changes hands, and both callbacks below rely on it.
    ScriptedWalk* walk = &part->walk;
    runner.parts.push_back(std::move(part));
    runner.walkTo = [walk](const std::string& target) { return walk->begin(target); };
    runner.beforeFrame.push_back([walk] { walk->tick(); });
}

}  // namespace td
