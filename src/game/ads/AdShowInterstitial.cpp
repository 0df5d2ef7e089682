/*
 * Runs the ad break as a coroutine in step with AdsManager. Show_Interstitial traces the request
 * and picks a path by whether an interstitial is ready; AdShowing then brackets the manager's show
 * call with the panel. The first component to start becomes the shared instance, and only that one
 * clears the pointer when destroyed.
 */
#include "game/ads/AdShowInterstitial.h"

#include "game/ads/AdsManager.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(AdShowInterstitial) {
    cls.field("adShowPanel", &AdShowInterstitial::adShowPanel)
        .field("adShowPanelopen", &AdShowInterstitial::adShowPanelopen)
        .step("Show_Interstitial", &AdShowInterstitial::Show_Interstitial)
        .step("Show_Appopen", &AdShowInterstitial::Show_Appopen);
}
TD_RUN_STATE(AdShowInterstitial, AdShowInterstitial::instance = nullptr);

namespace {
constexpr double kPanelLead = 0.8;   // real seconds of warning before the ad
constexpr double kPanelTrail = 0.8;  // real seconds the panel stays after it
constexpr double kAppOpenPanel = 1.5;
}  // namespace

void AdShowInterstitial::start() {
    if (!instance) {
        instance = this;
        engine().setInstance("AdShowInterstitial", this);
    }
    // Every presenter survives scene changes; a second one does not replace the first.
    GameObject* root = &object();
    while (root->parent()) root = root->parent();
    root->keepAcrossScenes();
}

void AdShowInterstitial::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AdShowInterstitial::Show_Interstitial(bool mrec) {
    engine()
        .trace()
        .event("ad")
        .str("op", "request")
        .str("format", "interstitial")
        .str("detail", mrec ? "Show_Interstitial(true)" : "Show_Interstitial(false)")
        .str("kind", "request");
    AdsManager* ads = AdsManager::instance;
    if (!ads) {
        engine().warnOnce(this, "no AdsManager: the ad break shows nothing");
        return;
    }
    // Readiness picks the path: with an ad loaded the panel routine runs, and without one the
    // panel never appears and the medium rectangle is asked for directly, if wanted.
    if (ads->isInterstialReady()) {
        startRoutine(AdShowing(mrec));
        return;
    }
    if (mrec) ads->call(&AdsManager::ShowMrecBanner);
}

Routine AdShowInterstitial::AdShowing(bool mrec) {
    activate(adShowPanel, true);
    co_await waitReal(kPanelLead);
    // The instance is read again because the manager may have gone during the wait.
    // ShowInterstitial also repeats the readiness test, so an ad lost in those 0.8 seconds is only
    // logged, while the panel still closes after its trail.
    if (AdsManager* ads = AdsManager::instance) {
        ads->call(&AdsManager::ShowInterstitial);
        if (mrec) ads->call(&AdsManager::ShowMrecBanner);
    }
    co_await waitReal(kPanelTrail);
    activate(adShowPanel, false);
}

void AdShowInterstitial::Show_Appopen() { startRoutine(AppoepnShowing()); }

Routine AdShowInterstitial::AppoepnShowing() {
    activate(adShowPanelopen, true);
    co_await waitReal(kAppOpenPanel);
    activate(adShowPanelopen, false);
}

}  // namespace td
