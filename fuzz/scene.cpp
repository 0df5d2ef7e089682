// Scene files from arbitrary bytes: parse, build and bind must refuse what is wrong with an
// error, never crash, hang or leak. Run: build/fuzz/fuzz/td_fuzz_scene -max_total_time=60
// -dict=fuzz/scene.dict
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneBuilder.h"
#include "platform/Ui.h"

namespace {

// The engine's own components bind no single object and have no step, as a controller does:
// this one gives the bindings (the short form, `target` alone, included) something to bind
// and a button something to call.
class Binder final : public td::Component {
public:
    td::Ref<td::GameObject> target;
    td::Ref<td::Rect> rect;
    td::RefList<td::GameObject> targets;
    void Touch() {}
    void Count(int) {}
};

TD_COMPONENT(Binder) {
    cls.field("target", &Binder::target)
        .field("rect", &Binder::rect)
        .field("targets", &Binder::targets)
        .step("Touch", &Binder::Touch)
        .step("Count", &Binder::Count);
}

}  // namespace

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
