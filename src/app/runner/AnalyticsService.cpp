// The local analytics service for a run: its store in the save directory, the remote settings
// of `--remote-config`, and the days started (each start of the gameplay scene, noted by the
// runner so the game sends nothing beyond its own events). `--start MainMenu/GamePlay` stand
// for a player who has booted: the service is started and linked to the ad revenue.
#include <iostream>

#include "app/runner/Report.h"
#include "app/runner/Runner.h"
#include "game/state/SavedKeys.h"
#include "services/LocalAnalytics.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct AnalyticsPart : RunnerPart {
    explicit AnalyticsPart(Engine& e) : analytics(e.trace()) {}
    LocalAnalytics analytics;
    std::uint64_t sceneSeen = 0;
};

}  // namespace

TD_RUNNER_INSTALLER(AnalyticsService, 20) {
    Engine& engine = runner.engine();
    auto part = std::make_unique<AnalyticsPart>(engine);
    AnalyticsPart* p = part.get();
    runner.parts.push_back(std::move(part));
    std::string error;
    if (!p->analytics.open(runner.options().saveDir, error))
        std::cerr << "twentydays: " << error << "; analytics are not kept this run\n";
    if (!runner.options().remoteConfig.empty() &&
        !p->analytics.loadRemoteConfig(runner.options().remoteConfig, error)) {
        runner.fail(error);
        return;
    }
    p->analytics.setAdSdk(engine.services().get<AdSdk>());
    engine.services().provide<Analytics>(&p->analytics);
    if (auto* network = engine.services().get<SimulatedAdNetwork>())
        network->observer = [p](std::string_view op, std::string_view format, std::string_view) {
            p->analytics.recordAd(op, format);
        };
    runner.bootSkipped.push_back([p] {
        p->analytics.initialize();
        p->analytics.linkAdImpressionRevenue();
    });
    runner.afterFrame.push_back([p, &engine] {
        if (engine.sceneGeneration() == p->sceneSeen) return;
        p->sceneSeen = engine.sceneGeneration();
        if (engine.sceneName() == "GamePlay") p->analytics.recordDayStart(saved::read(engine.store(), saved::levelNo));
    });
    runner.onFinish.push_back([p] { p->analytics.flush(); });
}

int runReport(const Options& options) {
    return printAnalyticsReport(options.saveDir, saved::kDays, std::cout, std::cerr);
}

}  // namespace td
