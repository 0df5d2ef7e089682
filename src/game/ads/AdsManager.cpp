/*
 * Drives the ad SDK through callbacks and scheduled steps. The first manager to wake takes the
 * instance and the build settings, start subscribes to the SDK and initializes it, and the SDK's
 * callback then registers the handlers of each format and asks for the first loads. From there the
 * handlers keep things going: a dismissed or undisplayable full-screen ad leads to a new load, and
 * a failed load to a delayed one. The screens' steps trace their request, then look at what is
 * loaded at that moment. A run without an SDK is allowed for, so public steps test the pointer
 * that sdk() returns.
 */
#include "game/ads/AdsManager.h"
#include "platform/NamedStep.h"

#include <algorithm>
#include <cmath>

#include "game/ads/AdShowInterstitial.h"
#include "game/state/BuildSettings.h"
#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ShortMessages.h"

namespace td {

// Other code reaches these steps by string, as AdRequests.h does with "ShowBannerTop" or
// "ShowAdIfReady", so a step renamed here has to be renamed there too.
TD_COMPONENT(AdsManager) {
    cls.step("ShowInterstitial", &AdsManager::ShowInterstitial)
        .step("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .step("ShowBannerTop", &AdsManager::ShowBannerTop)
        .step("ShowBannerBottom", &AdsManager::ShowBannerBottom)
        .step("HideBanner", &AdsManager::HideBanner)
        .step("ToggleBannerVisibility", &AdsManager::ToggleBannerVisibility)
        .step("ShowMrecBanner", &AdsManager::ShowMrecBanner)
        .step("HideMrecBanner", &AdsManager::HideMrecBanner)
        .step("ToggleMRecVisibility", &AdsManager::ToggleMRecVisibility)
        .step("ShowAdIfReady", &AdsManager::ShowAdIfReady)
        .step("ShowAdIfReadyOnce", &AdsManager::ShowAdIfReadyOnce)
        .step("LoadAdIfReady", &AdsManager::LoadAdIfReady)
        .step("LoadInterstitial", &AdsManager::LoadInterstitial)
        .step("LoadRewardedAd", &AdsManager::LoadRewardedAd)
        .step("LoadRewardedInterstitialAd", &AdsManager::LoadRewardedInterstitialAd)
        .step("AdclickedFalse", &AdsManager::AdclickedFalse);
}
// These statics belong to the class and outlive any one manager, so their starting values are
// listed here as well as in the header.
TD_RUN_STATE(AdsManager, AdsManager::instance = nullptr, AdsManager::rewardonce = false, AdsManager::adclick = false);

namespace {

// How long a failed load waits before the next try: 2, 4, 8, ... 64 seconds, then 64.
double backoffSeconds(int attempts) { return std::pow(2.0, std::min(6, attempts)); }

GameObject& rootOf(GameObject& o) {
    GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

}  // namespace

// The service is looked up on each call rather than stored, and null is a normal answer that
// callers have to test. The warning is given once, however many requests follow.
AdSdk* AdsManager::sdk() const {
    AdSdk* s = engine().services().get<AdSdk>();
    if (!s) engine().warnOnce(this, "no ad SDK in this run: ad requests do nothing");
    return s;
}

// Only writes a trace event and asks nothing of the SDK. The show steps call it before testing
// readiness, so the trace also holds requests that ended with no ad on screen.
void AdsManager::request(std::string_view name, AdFormat format) const {
    engine()
        .trace()
        .event("ad")
        .str("op", "request")
        .str("format", adFormatName(format))
        .str("detail", name)
        .str("kind", "request");
}

// --- life -------------------------------------------------------------------------------------

void AdsManager::awake() {
    // A scene that brings its own manager gets here while the first is still alive. The newcomer
    // leaves before touching the instance or the settings, and its start and onDestroy compare
    // themselves with the instance for the same reason.
    if (instance && instance != this) {
        engine().destroy(object());  // the first manager keeps its loaded ads and counters
        return;
    }
    instance = this;
    engine().setInstance("AdsManager", this);
    // The whole tree is kept from its root, since the manager's object may be a child of another.
    rootOf(object()).keepAcrossScenes();
    // The ids are copied in awake so that they are in place before start hands over the key and
    // the first loads use them. The rewarded interstitial's id is a constant and does not come
    // from here.
    const BuildSettings& s = buildSettings(engine());
    SdkKey = s.sdkKey;
    AppOpenAdUnitId = s.appOpenAdUnitId;
    BannerAdUnitId = s.bannerAdUnitId;
    MRecAdUnitId = s.mrecAdUnitId;
    InterstitialAdUnitId = s.interstitialAdUnitId;
    RewardedAdUnitId = s.rewardedAdUnitId;
}

void AdsManager::start() {
    if (instance != this) return;
    AdSdk* s = sdk();
    if (!s) return;
    // The callback is registered before initialize is called, so an SDK that reports back at once
    // still finds it. The key also has to be set before that call.
    s->onInitialized(this, [this] { onSdkInitialized(); });
    s->setSdkKey(SdkKey);
    s->initialize();
}

void AdsManager::onDestroy() {
    // The handlers capture this, so they have to be dropped before the object goes. The service is
    // fetched directly rather than through sdk(), which keeps teardown without an SDK from logging
    // a warning.
    if (AdSdk* s = engine().services().get<AdSdk>()) s->unsubscribe(this);
    if (instance == this) instance = nullptr;
}

int AdsManager::retryAttempts(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitialRetryAttempt;
        case AdFormat::Rewarded:
            return rewardedRetryAttempt;
        case AdFormat::RewardedInterstitial:
            return rewardedInterstitialRetryAttempt;
        default:
            return 0;
    }
}

// --- initialisation ---------------------------------------------------------------------------

void AdsManager::onSdkInitialized() {
    log("Ad SDK initialized");
    initializeInterstitialAds();
    initializeRewardedAds();
    initializeBannerAds();
    initializeMRecAds();
    // App-open ads get a hidden handler only. A first load that fails is covered by LoadAdIfReady,
    // which asks again every half second until an ad is ready.
    AdEventHandlers appOpen;
    appOpen.hidden = [this](const std::string& unit, const AdInfo& info) { OnAppOpenDismissedEvent(unit, info); };
    sdk()->subscribe(this, AdFormat::AppOpen, std::move(appOpen));
    call(&AdsManager::LoadAdIfReady);
}

// The counter is raised before the delay is worked out, so the first failure waits 2^1 = 2
// seconds, the third 8, and the seventh 64 because the exponent stops at 6. It is taken by
// reference, as each format keeps its own count, and a successful load sets that count back to 0.
void AdsManager::retryLater(int& attempts, void (AdsManager::*loadStep)()) {
    ++attempts;
    schedule(loadStep, backoffSeconds(attempts));
}

void AdsManager::initializeInterstitialAds() {
    AdEventHandlers h;
    h.loaded = [this](const std::string&, const AdInfo&) {
        log("Interstitial loaded");
        interstitialRetryAttempt = 0;
    };
    h.loadFailed = [this](const std::string&, const AdError&) {
        retryLater(interstitialRetryAttempt, &AdsManager::LoadInterstitial);
    };
    // An ad that could not be displayed is replaced at once, without the backoff: the counter
    // tracks failed loads only. If the replacement fails to load, loadFailed takes over with its
    // delays.
    h.displayFailed = [this](const std::string&, const AdError& e, const AdInfo&) {
        log("Interstitial failed to display with error code: " + e.name);
        call(&AdsManager::LoadInterstitial);
    };
    h.hidden = [this](const std::string&, const AdInfo&) {
        log("Interstitial dismissed");
        call(&AdsManager::LoadInterstitial);
    };
    h.revenuePaid = [this](const std::string&, const AdInfo&) { log("Interstitial revenue paid"); };
    sdk()->subscribe(this, AdFormat::Interstitial, std::move(h));
    call(&AdsManager::LoadInterstitial);
}

void AdsManager::initializeRewardedAds() {
    AdEventHandlers h;
    h.loaded = [this](const std::string&, const AdInfo&) {
        log("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    };
    h.loadFailed = [this](const std::string&, const AdError&) {
        retryLater(rewardedRetryAttempt, &AdsManager::LoadRewardedAd);
    };
    h.displayFailed = [this](const std::string&, const AdError& e, const AdInfo&) {
        log("Rewarded ad failed to display with error code: " + e.name);
        call(&AdsManager::LoadRewardedAd);
    };
    h.displayed = [this](const std::string&, const AdInfo&) { log("Rewarded ad displayed"); };
    h.clicked = [this](const std::string&, const AdInfo&) { log("Rewarded ad clicked"); };
    h.hidden = [this](const std::string&, const AdInfo&) {
        log("Rewarded ad dismissed");
        call(&AdsManager::LoadRewardedAd);
    };
    // The reward is passed on from this event and not from hidden, so closing the ad without
    // earning the reward unlocks nothing.
    h.receivedReward = [this](const std::string&, const AdReward&, const AdInfo&) {
        log("Rewarded ad received reward");
        routeReward();
    };
    h.revenuePaid = [this](const std::string&, const AdInfo&) { log("Rewarded ad revenue paid"); };
    sdk()->subscribe(this, AdFormat::Rewarded, std::move(h));
    call(&AdsManager::LoadRewardedAd);
}

// Subscribes only. The banner itself is created by showBannerAt when a screen first asks for one,
// because its position is not known until then.
void AdsManager::initializeBannerAds() {
    log("Banner ad loaded");  // written at set-up, before any banner exists
    AdEventHandlers h;
    h.loaded = [this](const std::string&, const AdInfo&) { log("Banner ad loaded"); };
    h.loadFailed = [this](const std::string&, const AdError& e) {
        log("Banner ad failed to load with error code: " + e.name);
    };
    h.clicked = [this](const std::string&, const AdInfo&) { log("Banner ad clicked"); };
    h.revenuePaid = [this](const std::string&, const AdInfo&) { log("Banner ad revenue paid"); };
    sdk()->subscribe(this, AdFormat::Banner, std::move(h));
}

void AdsManager::initializeMRecAds() {
    log("MRec Banner loaded");
    AdEventHandlers h;
    h.loaded = [this](const std::string&, const AdInfo&) { log("MRec ad loaded"); };
    h.loadFailed = [this](const std::string&, const AdError& e) {
        log("MRec ad failed to load with error code: " + e.name);
    };
    h.clicked = [this](const std::string&, const AdInfo&) { log("MRec ad clicked"); };
    h.revenuePaid = [this](const std::string&, const AdInfo&) { log("MRec ad revenue paid"); };
    sdk()->subscribe(this, AdFormat::MRec, std::move(h));
    // The rectangle is created once, at a fixed place, and the later steps only show or hide it.
    // This has to come before any showMRec for the same unit id.
    sdk()->createMRec(MRecAdUnitId, AdPosition::CenterLeft);
}

// Public and outside the initialisation chain, so unlike the other set-up methods it tests for the
// SDK itself. Its reward event is only logged and does not go through routeReward.
void AdsManager::InitializeRewardedInterstitialAds() {
    AdSdk* s = sdk();
    if (!s) return;
    AdEventHandlers h;
    h.loaded = [this](const std::string&, const AdInfo&) {
        log("Rewarded interstitial ad loaded");
        rewardedInterstitialRetryAttempt = 0;
    };
    h.loadFailed = [this](const std::string&, const AdError& e) {
        log("Rewarded interstitial ad failed to load with error code: " + e.name);
        retryLater(rewardedInterstitialRetryAttempt, &AdsManager::LoadRewardedInterstitialAd);
    };
    h.displayFailed = [this](const std::string&, const AdError& e, const AdInfo&) {
        log("Rewarded interstitial ad failed to display with error code: " + e.name);
        call(&AdsManager::LoadRewardedInterstitialAd);
    };
    h.displayed = [this](const std::string&, const AdInfo&) { log("Rewarded interstitial ad displayed"); };
    h.clicked = [this](const std::string&, const AdInfo&) { log("Rewarded interstitial ad clicked"); };
    h.hidden = [this](const std::string&, const AdInfo&) {
        log("Rewarded interstitial ad dismissed");
        call(&AdsManager::LoadRewardedInterstitialAd);
    };
    h.receivedReward = [this](const std::string&, const AdReward&, const AdInfo&) {
        log("Rewarded interstitial ad received reward");
    };
    h.revenuePaid = [this](const std::string&, const AdInfo&) { log("Rewarded interstitial ad revenue paid"); };
    s->subscribe(this, AdFormat::RewardedInterstitial, std::move(h));
    call(&AdsManager::LoadRewardedInterstitialAd);
}

// --- loads --------------------------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    if (AdSdk* s = sdk()) s->load(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    log("Load Rewarded Ad");
    if (AdSdk* s = sdk()) s->load(AdFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::LoadRewardedInterstitialAd() {
    if (AdSdk* s = sdk()) s->load(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

void AdsManager::AdclickedFalse() { adclick = false; }

// --- full-screen shows ----------------------------------------------------------------------------

bool AdsManager::isInterstialReady() {
    AdSdk* s = sdk();
    return s && s->isReady(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::ShowInterstitial() {
    request("ShowInterstitial", AdFormat::Interstitial);
    if (isInterstialReady()) {
        log("interstial Showing");
        sdk()->show(AdFormat::Interstitial, InterstitialAdUnitId);
        // AdclickedFalse clears adclick, the flag ShowRewardedAd sets, five seconds after this
        // show.
        schedule(&AdsManager::AdclickedFalse, 5.0);
    } else {
        log("interstial Not Ready.");
    }
}

void AdsManager::ShowRewardedAd() {
    request("ShowRewardedAd", AdFormat::Rewarded);
    AdSdk* s = sdk();
    if (s && s->isReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        // Both flags are set before show, so code that runs from within that call already sees
        // them. When no ad is ready they are left as they were and the player gets a short message
        // instead, if that service exists.
        rewardonce = true;
        adclick = true;
        s->show(AdFormat::Rewarded, RewardedAdUnitId);
    } else {
        if (auto* messages = engine().services().get<ShortMessages>()) messages->show("Ads Not Available", 1.4);
        log("Rewarded Ad Not Ready");
    }
}

void AdsManager::ShowRewardedInterstitialAd() {
    AdSdk* s = sdk();
    if (s && s->isReady(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId))
        s->show(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// The reward goes to whichever screen the saved key names; the key is read afresh each time.
namespace {
const NamedStep kRewardInTheDay{"LevelControl", "CompleteMethodUnlockLevel"};
const NamedStep kRewardInTheMenu{"MainMenuController", "CompleteMethodUnlockLevel"};
}  // namespace

// A saved value of 1 calls the step on LevelControl and 2 the one on MainMenuController; with any
// other value the reward reaches neither. The screen therefore has to have saved its number before
// the ad pays out.
void AdsManager::routeReward() {
    if (saved::read(engine().store(), saved::rewardvideo) == 1) kRewardInTheDay.callOn(engine());
    if (saved::read(engine().store(), saved::rewardvideo) == 2) kRewardInTheMenu.callOn(engine());
}

// --- banner and MREC ------------------------------------------------------------------------------

void AdsManager::showBannerAt(AdPosition position) {
    AdSdk* s = sdk();
    if (!s) return;
    s->destroyBanner(BannerAdUnitId);
    s->createBanner(BannerAdUnitId, position);
    s->setBannerBackgroundColor(BannerAdUnitId, {0.0f, 0.0f, 0.0f, 1.0f});
    s->showBanner(BannerAdUnitId);
}

void AdsManager::ShowBannerTop() {
    request("ShowBannerTop", AdFormat::Banner);
    showBannerAt(AdPosition::TopCenter);
}

void AdsManager::ShowBannerBottom() {
    request("ShowBannerBottom", AdFormat::Banner);
    showBannerAt(AdPosition::BottomCenter);
}

void AdsManager::HideBanner() {
    request("HideBanner", AdFormat::Banner);
    if (AdSdk* s = sdk()) s->hideBanner(BannerAdUnitId);
}

void AdsManager::ToggleBannerVisibility() {
    request("ToggleBannerVisibility", AdFormat::Banner);
    // The flag follows this step's own calls: it starts false, so the first call shows the banner
    // and the second hides it.
    if (AdSdk* s = sdk()) isBannerShowing ? s->hideBanner(BannerAdUnitId) : s->showBanner(BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

void AdsManager::ShowMrecBanner() {
    request("ShowMrecBanner", AdFormat::MRec);
    if (AdSdk* s = sdk()) s->showMRec(MRecAdUnitId);
}

void AdsManager::HideMrecBanner() {
    request("HideMrecBanner", AdFormat::MRec);
    if (AdSdk* s = sdk()) s->hideMRec(MRecAdUnitId);
}

void AdsManager::ToggleMRecVisibility() {
    request("ToggleMRecVisibility", AdFormat::MRec);
    if (AdSdk* s = sdk()) isMRecShowing ? s->hideMRec(MRecAdUnitId) : s->showMRec(MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

// --- app-open ---------------------------------------------------------------------------------------

void AdsManager::LoadAdIfReady() {
    AdSdk* s = sdk();
    if (!s || s->isReady(AdFormat::AppOpen, AppOpenAdUnitId)) return;
    s->load(AdFormat::AppOpen, AppOpenAdUnitId);
    schedule(&AdsManager::LoadAdIfReady, 0.5);
}

void AdsManager::ShowAdIfReady() {
    request("ShowAdIfReady", AdFormat::AppOpen);
    AdSdk* s = sdk();
    if (s && s->isReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        s->show(AdFormat::AppOpen, AppOpenAdUnitId);
    } else if (AdShowInterstitial::instance) {
        // With no app-open ad ready, the ad break stands in for it, without the medium rectangle.
        // If no interstitial is loaded either, nothing appears.
        AdShowInterstitial::instance->call(&AdShowInterstitial::Show_Interstitial, false);
    }
}

// Unlike ShowAdIfReady, this has no fallback: without a ready app-open ad the request is traced
// and nothing is shown.
void AdsManager::ShowAdIfReadyOnce() {
    request("ShowAdIfReadyOnce", AdFormat::AppOpen);
    AdSdk* s = sdk();
    if (s && s->isReady(AdFormat::AppOpen, AppOpenAdUnitId)) s->show(AdFormat::AppOpen, AppOpenAdUnitId);
}

// The ad just closed is used up, so the next one is requested right away. This is a single load
// and does not restart the half-second polling.
void AdsManager::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) {
    if (AdSdk* s = sdk()) s->load(AdFormat::AppOpen, AppOpenAdUnitId);
}

}  // namespace td
