/*
 * Copies its scene fields into the shared AdOverlay on every update, working out the countdowns
 * from the real time noted in start. Closing travels the other way: the overlay's callback sets a
 * flag here, and the next update takes the ad down. On destruction the overlay is reset.
 */
#include "app/desktop/AdPreview.h"

#include <algorithm>

#include "app/desktop/AdOverlay.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(AdPreview) {
    cls.field("banner", &AdPreview::banner)
        .field("mrec", &AdPreview::mrec)
        .field("fullscreen", &AdPreview::fullscreen)
        .field("seconds", &AdPreview::seconds)
        .field("toast", &AdPreview::toast)
        .field("toastSeconds", &AdPreview::toastSeconds);
}

namespace {

// Names must match exactly, case included. None stands for both an empty and an unknown name, so
// start checks for empty before it complains.
AdOverlay::Fullscreen kindNamed(const std::string& name) {
    if (name == "interstitial") return AdOverlay::Fullscreen::Interstitial;
    if (name == "rewarded") return AdOverlay::Fullscreen::Rewarded;
    if (name == "rewardedInterstitial") return AdOverlay::Fullscreen::RewardedInterstitial;
    if (name == "appOpen") return AdOverlay::Fullscreen::AppOpen;
    return AdOverlay::Fullscreen::None;
}

}  // namespace

void AdPreview::start() {
    // The ad's countdown and the toast's are both measured from this moment.
    shownAt_ = engine().realNow();
    if (!fullscreen.empty() && kindNamed(fullscreen) == AdOverlay::Fullscreen::None)
        log("AdPreview: no full-screen ad kind '" + fullscreen +
            "' (interstitial, rewarded, rewardedInterstitial, appOpen)");
}

void AdPreview::update() {
    AdOverlay* ads = engine().services().get<AdOverlay>();
    if (!ads) return;  // headless: nothing to show it on
    const double shown = engine().realNow() - shownAt_;
    ads->bannerVisible = banner == "top" || banner == "bottom";
    ads->bannerPosition = banner == "top" ? AdOverlay::BannerPosition::Top : AdOverlay::BannerPosition::Bottom;
    ads->mrecVisible = mrec;
    // Nothing clears closed_, so a closed ad stays away for the rest of this component's life.
    ads->fullscreen = closed_ ? AdOverlay::Fullscreen::None : kindNamed(fullscreen);
    // With 5 seconds set and 2 gone, 3 remain; the clamp keeps the count from going negative.
    ads->secondsLeft = std::max(0.0, seconds - shown);
    // As the network's ads: a rewarded one can be closed at once, the others once counted down.
    ads->closable = ads->secondsLeft <= 0.0 || ads->fullscreen == AdOverlay::Fullscreen::Rewarded ||
                    ads->fullscreen == AdOverlay::Fullscreen::RewardedInterstitial;
    // The callback holds a pointer to this component, so it must not stay in the overlay after the
    // component is destroyed.
    ads->closeFullscreen = [this] { closed_ = true; };
    ads->toastText = toast;
    ads->toastSecondsLeft = std::max(0.0, toastSeconds - shown);
}

void AdPreview::onDestroy() {
    // The overlay outlives the scene: leave nothing on screen that points back here.
    if (AdOverlay* ads = engine().services().get<AdOverlay>()) *ads = AdOverlay{};
}

}  // namespace td
