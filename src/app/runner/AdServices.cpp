// The simulated ad network and the short-message facility for a run: `--ads` chooses the
// network's behaviour; its events are delivered after each frame; a full-screen ad covers the
// game. Headless it is dismissed at once after a simulated look that costs no game or real
// time; in the window the player closes it, and an automated window run (screenshot, script,
// bot, --seconds, --until) closes it by itself a moment after its countdown, so it never hangs.
// A recorded session, in the window and replayed, closes it where the player did.
#include "app/runner/Runner.h"
#include "services/ShortMessageService.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct AdParts : RunnerPart {
    AdParts(Engine& e, AdNetworkConfig config, AdDismissal dismissal)
        : network(e.trace(), e.clock(), std::move(config), dismissal), messages(e.trace(), e.clock()) {}
    SimulatedAdNetwork network;
    ShortMessageService messages;
};

AdDismissal dismissalFor(const Runner& runner) {
    const Options& o = runner.options();
    // A recorded session closes each ad as the window did: where its player closed it (its
    // `adclose` lines), or by itself after the countdown as an automated window run does.
    if (const std::string& recorded = runner.recordedAdCloser(); !recorded.empty())
        return recorded == "scripted" ? AdDismissal::Scripted : AdDismissal::Player;
    if (o.mode != Options::Mode::Desktop) return AdDismissal::Simulated;
    const bool automated = !o.screenshot.empty() || !o.script.empty() || o.bot || o.seconds || !o.until.empty();
    return automated ? AdDismissal::Scripted : AdDismissal::Player;
}

}  // namespace

TD_RUNNER_INSTALLER(AdServices, 10) {
    AdNetworkConfig config;
    std::string error;
    if (!makeAdNetworkConfig(runner.options().ads, config, error)) {
        runner.fail(error);
        return;
    }
    const AdDismissal dismissal = dismissalFor(runner);
    runner.adCloser = dismissal == AdDismissal::Scripted ? "scripted"
                      : dismissal == AdDismissal::Player ? "player"
                                                         : "simulated";
    auto parts = std::make_unique<AdParts>(runner.engine(), std::move(config), dismissal);
    AdParts* p = parts.get();
    runner.parts.push_back(std::move(parts));
    runner.engine().services().provide<AdSdk>(&p->network);
    runner.engine().services().provide<ShortMessages>(&p->messages);
    runner.engine().services().provide<ShortMessageService>(&p->messages);
    runner.engine().services().provide<SimulatedAdNetwork>(&p->network);
    runner.covers.push_back([p](double seconds) { return p->network.cover(seconds); });
    // The network's answers run the game's code between frames: the world has changed.
    runner.afterFrame.push_back([p, &runner] {
        if (p->network.pump()) runner.engine().noteActivity();
    });
    runner.closeAd = [p] { p->network.dismiss(); };
    // A run that starts past the boot screen: the boot frame asked the network to start, and
    // its answer (the ad manager then creates its banner and medium rectangle) comes before
    // the asked-for scene starts, as it does for a player who waited on the boot screen.
    runner.bootSkipped.push_back([p] { p->network.pump(); });
}

}  // namespace td
