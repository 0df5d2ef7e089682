// At the end of a headless run: one line on what was loaded and how long it ran, in the
// simulated time the run's frames stood for (not the wall time it took).
#include <iostream>

#include "app/runner/Runner.h"

namespace td {

TD_RUNNER_INSTALLER(RunSummary, 1000) {
    runner.onFinish.push_back([&runner] {
        const Options& options = runner.options();
        if (options.mode != Options::Mode::Headless) return;
        Engine& e = runner.engine();
        std::size_t objects = 0, live = 0, components = 0;
        e.forEachObject([&](GameObject& o) {
            ++objects;
            live += o.live() ? 1 : 0;
            components += o.components().size();
        });
        std::cout << "twentydays: scene '" << e.sceneName() << "' with " << objects << " objects (" << live
                  << " live), " << components << " components; ran " << e.clock().frame << " frames, "
                  << e.clock().realTime << " s simulated (" << e.clock().gameTime << " s of game time)\n";
        // With neither a player nor a script nothing taps the boot screen's tap to continue.
        if (e.sceneName() == "Boot" && !options.bot && options.script.empty())
            std::cout << "twentydays: idled on the boot screen because nobody tapped; --bot lets the autoplay player "
                         "play, --script FILE taps for you\n";
    });
}

}  // namespace td
