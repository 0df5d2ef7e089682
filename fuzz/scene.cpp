// Scene files from arbitrary bytes: parse, build and bind must refuse what is wrong with an
// error, never crash, hang or leak. Run: build/fuzz/fuzz/td_fuzz_scene -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static td::Engine engine;  // materials are run-wide; one engine keeps the run cheap
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::unique_ptr<td::GameObject>> roots;
    std::vector<td::SceneError> errors;
    if (td::buildScene(engine, "Fuzz", &text, roots, errors)) {
        // A scene that loads also lives: wake it, run a frame, unload it.
        engine.loadSceneText("Fuzz", text);
        engine.frame(1.0 / 60.0);
    }
    for (const auto& e : errors) (void)e.text();
    return 0;
}
