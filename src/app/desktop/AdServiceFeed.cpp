/*
 * Rebuilds the overlay from the run's services at each update. The constructor looks the services
 * up once and keeps plain pointers, so they must outlive the feed; a null one leaves its part of
 * the overlay at the defaults. State flows from services to overlay, and only the close callback
 * goes the other way.
 */
#include "app/desktop/AdServiceFeed.h"

#include <array>

#include "app/desktop/AdOverlay.h"
#include "app/runner/Runner.h"
#include "platform/AdSdk.h"
#include "services/ShortMessageService.h"
#include "services/SimulatedAdNetwork.h"

namespace td {

namespace {

struct FullscreenFormat {
    AdFormat format;
    AdOverlay::Fullscreen kind;
};
constexpr std::array<FullscreenFormat, 4> kFullscreenFormats{{
    {AdFormat::Interstitial, AdOverlay::Fullscreen::Interstitial},
    {AdFormat::Rewarded, AdOverlay::Fullscreen::Rewarded},
    {AdFormat::RewardedInterstitial, AdOverlay::Fullscreen::RewardedInterstitial},
    {AdFormat::AppOpen, AdOverlay::Fullscreen::AppOpen},
}};

// A format that is not in the table gives None, which leaves the game uncovered.
AdOverlay::Fullscreen kindOf(AdFormat format) {
    for (const FullscreenFormat& f : kFullscreenFormats)
        if (f.format == format) return f.kind;
    return AdOverlay::Fullscreen::None;
}

}  // namespace

AdServiceFeed::AdServiceFeed(Runner& runner)
    : network_(runner.engine().services().get<SimulatedAdNetwork>()),
      messages_(runner.engine().services().get<ShortMessageService>()) {}

void AdServiceFeed::update(AdOverlay& ads) const {
    // Starting from the defaults clears whatever has ended, an old close callback included, so the
    // blocks below set only what is up.
    ads = AdOverlay{};
    if (network_) {
        if (const auto banner = network_->shownBanner()) {
            ads.bannerVisible = true;
            // Every position other than TopCenter counts as the bottom.
            ads.bannerPosition = banner->position == AdPosition::TopCenter ? AdOverlay::BannerPosition::Top
                                                                           : AdOverlay::BannerPosition::Bottom;
        }
        if (const auto mrec = network_->shownMRec()) {
            ads.mrecVisible = true;
            ads.mrecPosition = mrec->position;
        }
        if (const auto shown = network_->fullscreen()) {
            ads.fullscreen = kindOf(shown->format);
            ads.secondsLeft = shown->secondsLeft;
            ads.closable = shown->closable;
            // A local copy lets the callback hold the network itself rather than this feed.
            SimulatedAdNetwork* network = network_;
            ads.closeFullscreen = [network] { network->dismiss(); };
        }
    }
    if (messages_) {
        ads.toastText = messages_->current();
        ads.toastSecondsLeft = messages_->secondsLeft();
    }
}

}  // namespace td
