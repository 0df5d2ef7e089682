/*
 * Runs the boot screen on timers: analytics starts at 2 seconds, the revenue link follows a second
 * later, and at 9 the main menu's load is set going, to begin after another half second of real
 * time. The loading routine holds the loaded scene back and shows the button; the tap releases it
 * through the shared asyncOperation.
 */
#include "game/flow/SplashLoader.h"
#include "game/ads/AdRequests.h"

#include <sstream>

#include "platform/Analytics.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(SplashLoader) {
    cls.field("tapToContinueBtn", &SplashLoader::tapToContinueBtn)
        .field("sceneName", &SplashLoader::sceneName)
        .step("Gainitialize", &SplashLoader::Gainitialize)
        .step("AdSub", &SplashLoader::AdSub)
        .step("GameStart", &SplashLoader::GameStart)
        .step("TabToContinue", &SplashLoader::TabToContinue);
}

namespace {
constexpr double kSplashSeconds = 9.0;
constexpr double kAnalyticsAt = 2.0;
constexpr double kRevenueLinkAfter = 1.0;
constexpr double kRealPause = 0.5;  // real seconds before the load begins
constexpr float kReady = 0.9f;      // a held-back load stops here

std::string progressText(float p) {
    std::ostringstream s;
    s << p;
    return s.str();
}
}  // namespace

void SplashLoader::start() {
    schedule(&SplashLoader::GameStart, kSplashSeconds);
    schedule(&SplashLoader::Gainitialize, kAnalyticsAt);
}

void SplashLoader::Gainitialize() {
    if (auto* a = engine().services().get<Analytics>()) a->initialize();
    schedule(&SplashLoader::AdSub, kRevenueLinkAfter);
}

void SplashLoader::AdSub() {
    if (auto* a = engine().services().get<Analytics>()) a->linkAdImpressionRevenue();
}

void SplashLoader::GameStart() { LoadScene("MainMenu"); }

void SplashLoader::LoadScene(const std::string& scene) {
    // The routine reads this member only after its pause, so it must be set by then; a name bound
    // from the scene data is overwritten here.
    sceneName = scene;
    startRoutine(LoadAsynchronously());
}

void SplashLoader::TabToContinue() {
    // Once per load: a second tap before the menu appears would ask for a second ad.
    if (engine().sceneSwitchPending()) return;
    ads::request(engine(), ads::kShowAdIfReady);
    // Null until the routine's pause is over, so an earlier tap releases nothing.
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

Routine SplashLoader::LoadAsynchronously() {
    co_await waitReal(kRealPause);
    asyncOperation = engine().loadSceneAsync(sceneName);
    // Cleared before the routine yields again, so the menu can't appear by itself: progress stops
    // at 0.9 and the loop keeps turning until the tap.
    asyncOperation->allowSceneActivation = false;
    log(progressText(asyncOperation->progress()));
    while (!asyncOperation->isDone()) {
        if (asyncOperation->progress() >= kReady) activate(tapToContinueBtn, true);
        co_await nextFrame();
    }
}

}  // namespace td
