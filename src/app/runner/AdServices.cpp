// The simulated ad network and the short-message facility for a run: `--ads` chooses the
// network's behaviour; its events are delivered after each frame; a full-screen ad covers the
// game (headless: dismissed at once after a simulated look that costs no game or real time).
#include "app/runner/Runner.h"
#include "services/ShortMessageService.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct AdParts : RunnerPart {
    AdParts(Engine& e, AdNetworkConfig config)
        : network(e.trace(), e.clock(), std::move(config)), messages(e.trace(), e.clock()) {}
    SimulatedAdNetwork network;
    ShortMessageService messages;
};

}  // namespace

TD_RUNNER_INSTALLER(AdServices, 10) {
    AdNetworkConfig config;
    std::string error;
    if (!makeAdNetworkConfig(runner.options().ads, config, error)) {
        runner.fail(error);
        return;
    }
    auto parts = std::make_unique<AdParts>(runner.engine(), std::move(config));
    AdParts* p = parts.get();
    runner.parts.push_back(std::move(parts));
    runner.engine().services().provide<AdSdk>(&p->network);
    runner.engine().services().provide<ShortMessages>(&p->messages);
    runner.engine().services().provide<ShortMessageService>(&p->messages);
    runner.engine().services().provide<SimulatedAdNetwork>(&p->network);
    const bool instant = runner.options().mode != Options::Mode::Desktop;
    runner.covers.push_back([p, instant](double seconds) { return p->network.cover(seconds, instant); });
    runner.afterFrame.push_back([p] { p->network.pump(); });
}

}  // namespace td
