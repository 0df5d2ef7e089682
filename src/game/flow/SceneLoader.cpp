#include "game/flow/SceneLoader.h"
#include "game/ads/AdRequests.h"

#include <sstream>

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(SceneLoader) {
    cls.field("tapToContinueBtn", &SceneLoader::tapToContinueBtn)
        .field("loadingTxt", &SceneLoader::loadingTxt)
        .step("TabToContinue", &SceneLoader::TabToContinue);
}

namespace {
constexpr double kRealPause = 3.0;  // real seconds the loading screen shows before loading
constexpr float kReady = 0.9f;
}  // namespace

void SceneLoader::start() { startRoutine(LoadAsynchronously()); }

void SceneLoader::TabToContinue() {
    // Once per load: a second tap before the scene appears would ask for a second interstitial.
    if (engine().sceneSwitchPending()) return;
    ads::showInterstitial(engine(), false);
    ads::request(engine(), ads::kHideMrecBanner);
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

Routine SceneLoader::LoadAsynchronously() {
    co_await waitReal(kRealPause);
    asyncOperation = engine().loadSceneAsync("GamePlay");
    asyncOperation->allowSceneActivation = false;
    std::ostringstream progress;
    progress << asyncOperation->progress();
    log(progress.str());
    while (!asyncOperation->isDone()) {
        if (asyncOperation->progress() >= kReady) {
            activate(tapToContinueBtn, true);
            activate(loadingTxt, false);
        }
        co_await nextFrame();
    }
}

}  // namespace td
