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
#include "services/FunnelReport.h"
#include "services/LocalAnalytics.h"
#include "services/RemoteSettingsFetch.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct AnalyticsPart : RunnerPart {
    explicit AnalyticsPart(Engine& e) : analytics(e.trace()) {}
    LocalAnalytics analytics;
    std::uint64_t sceneSeen = 0;
    std::unique_ptr<RemoteSettingsFetch> remoteFetch;
    std::unique_ptr<AnalyticsExporter> exporter;  // declared last: stops before the file closes
    std::uint64_t storeSeen = 0;
};

AnalyticsSettings analyticsSettings(const Runner& runner) {
    std::vector<std::string> faults;  // the game reports them itself
    return readBuildSettings((std::filesystem::path(runner.options().dataDir) / "settings.json").string(), faults)
        .analytics;
}

// The remote settings served over HTTP (without `--remote-config`): the last good copy at once,
// the fetched one when it has come, and one line when a served file is refused or none came.
void startRemoteFetch(Runner& runner, AnalyticsPart& p) {
    const std::string url = runner.options().remoteSettingsUrl.empty() ? analyticsSettings(runner).remoteSettings
                                                                       : runner.options().remoteSettingsUrl;
    if (url.empty()) return;
    p.remoteFetch = std::make_unique<RemoteSettingsFetch>(url, runner.options().saveDir);
    if (p.remoteFetch->lastGoodCopy()) p.analytics.setRemoteValues(*p.remoteFetch->lastGoodCopy());
    Trace& trace = runner.engine().trace();
    Engine& engine = runner.engine();
    auto report = [&p, &trace, &engine, url](std::optional<RemoteFetchOutcome> outcome) {
        if (!outcome) return;
        engine.noteActivity();  // the game's settings may have changed between frames
        trace.event("analytics")
            .str("op", "remoteFetch")
            .str("status", outcome->status)
            .str("names", "")
            .str("detail", outcome->detail);
        if (outcome->values) p.analytics.setRemoteValues(std::move(*outcome->values));
        if (outcome->status == "refused" || outcome->status == "failed")
            std::cerr << "twentydays: remote settings from " << url << " " << outcome->status << ": " << outcome->detail
                      << (p.remoteFetch->lastGoodCopy() ? "; the last good copy stays\n" : "; the defaults stay\n");
    };
    runner.afterFrame.push_back([&p, report] { report(p.remoteFetch->take()); });
    runner.onFinish.push_back([&p, report] { report(p.remoteFetch->finishAndTake()); });
}

// The export starts when there is somewhere to send to and a file to send from. The player's
// choice is read again whenever the store changes: turning sharing off stops it at once.
void startExport(Runner& runner, AnalyticsPart& p) {
    const AnalyticsSettings settings = analyticsSettings(runner);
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
    if (runner.options().remoteConfig.empty()) startRemoteFetch(runner, *p);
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
        if (p->exporter) p->exporter->beginFinish();  // waited for when the run's parts go
    });
}

int runReport(const Options& options) {
    if (!options.reportFrom.empty())
        return printClickHouseReport(options.reportFrom, options.reportOut, saved::kDays, std::cout, std::cerr);
    return printAnalyticsReport(options.saveDir, saved::kDays, std::cout, std::cerr);
}

}  // namespace td
