// At the end of a headless run: one line on what was loaded and how long it ran.
#include <iostream>

#include "app/runner/Runner.h"

namespace td {

TD_RUNNER_INSTALLER(RunSummary, 1000) {
    runner.onFinish.push_back([&runner] {
        if (runner.options().mode != Options::Mode::Headless) return;
        Engine& e = runner.engine();
        std::size_t objects = 0, live = 0, components = 0;
        e.forEachObject([&](GameObject& o) {
            ++objects;
            live += o.live() ? 1 : 0;
            components += o.components().size();
        });
        std::cout << "twentydays: scene '" << e.sceneName() << "' with " << objects << " objects (" << live << " live), "
                  << components << " components; ran " << e.clock().frame << " frames, " << e.clock().realTime
                  << " s real, " << e.clock().gameTime << " s game time\n";
    });
}

}  // namespace td
