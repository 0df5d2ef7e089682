// The local analytics service for a run: its store in the save directory, the remote settings
// of `--remote-config`, and the days started (each start of the gameplay scene, noted by the
// runner so the game sends nothing beyond its own events). `--start MainMenu/GamePlay` stand
// for a player who has booted: the service is started and linked to the ad revenue.
#include <filesystem>
#include <iostream>

#include "app/runner/Report.h"
#include "app/runner/Runner.h"
#include "game/state/BuildSettings.h"
#include "game/state/SavedKeys.h"
#include "services/AnalyticsExporter.h"
#include "services/LocalAnalytics.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct AnalyticsPart : RunnerPart {
    explicit AnalyticsPart(Engine& e) : analytics(e.trace()) {}
    LocalAnalytics analytics;
    std::uint64_t sceneSeen = 0;
    std::unique_ptr<AnalyticsExporter> exporter;  // declared last: stops before the file closes
    std::uint64_t storeSeen = 0;
};

// The export starts when there is somewhere to send to and a file to send from. The player's
// choice is read again whenever the store changes: turning sharing off stops it at once.
void startExport(Runner& runner, AnalyticsPart& p) {
    std::vector<std::string> faults;  // the game reports them itself
    const AnalyticsSettings settings =
        readBuildSettings((std::filesystem::path(runner.options().dataDir) / "settings.json").string(), faults)
            .analytics;
    ExportSettings exportSettings;
    exportSettings.endpoint =
        runner.options().analyticsEndpoint.empty() ? settings.endpoint : runner.options().analyticsEndpoint;
    if (exportSettings.endpoint.empty() || p.analytics.installId().empty()) return;
    Store& store = runner.store();
    const bool byDefault = settings.shareStatsByDefault;
    p.exporter = std::make_unique<AnalyticsExporter>(p.analytics.file(), p.analytics.installId(), exportSettings,
                                                     saved::sharesStats(&store, byDefault));
    AnalyticsExporter* exporter = p.exporter.get();
    p.analytics.setOnCommit([exporter] { exporter->poke(); });
    p.storeSeen = store.revision();
    runner.afterFrame.push_back([&p, &store, exporter, byDefault] {
        if (store.revision() == p.storeSeen) return;
        p.storeSeen = store.revision();
        exporter->setConsent(saved::sharesStats(&store, byDefault));
    });
}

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
    p->analytics.setRealTime([&engine] { return engine.clock().realTime; });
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
        if (engine.sceneName() == "GamePlay")
            p->analytics.recordDayStart(saved::read(engine.store(), saved::levelNo));
        else
            p->analytics.recordDayLeft();
    });
    startExport(runner, *p);
    runner.onFinish.push_back([p] {
        p->analytics.flush();
        if (p->exporter) p->exporter->finish();
    });
}

int runReport(const Options& options) {
    return printAnalyticsReport(options.saveDir, saved::kDays, std::cout, std::cerr);
}

}  // namespace td
