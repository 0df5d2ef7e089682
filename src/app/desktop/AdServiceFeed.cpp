#include "app/desktop/AdServiceFeed.h"

#include <algorithm>
#include <array>

#include "app/runner/Runner.h"
#include "platform/AdSdk.h"
#include "services/AdNetworkConfig.h"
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

template <class Map>
const typename Map::mapped_type* firstVisible(const Map& placements) {
    for (const auto& [unit, p] : placements)
        if (p.visible && p.loaded) return &p;
    return nullptr;
}

}  // namespace

AdServiceFeed::AdServiceFeed(Runner& runner) {
    Engine& engine = runner.engine();
    network_ = engine.services().get<SimulatedAdNetwork>();
    messages_ = engine.services().get<ShortMessageService>();
    AdNetworkConfig config;
    std::string error;
    if (makeAdNetworkConfig(runner.options().ads, config, error)) coverSeconds_ = config.coverSeconds;
    if (!network_) return;
    // The network tells its observer which format each show call is for; the one observer
    // there is (the local ad figures) keeps hearing everything.
    previousObserver_ = network_->observer;
    network_->observer = [this](std::string_view op, std::string_view format, std::string_view detail) {
        if (previousObserver_) previousObserver_(op, format, detail);
        if (op != "show") return;
        for (const FullscreenFormat& f : kFullscreenFormats)
            if (format == adFormatName(f.format)) lastShown_ = f.kind;
    };
}

AdServiceFeed::~AdServiceFeed() {
    // Leave the network as it was found: its observer must not call into a feed that is gone.
    if (!network_) return;
    network_->observer = previousObserver_;
}

void AdServiceFeed::update(AdOverlay& ads, double seconds) {
    ads = AdOverlay{};
    if (network_) {
        if (const auto* banner = firstVisible(network_->banners())) {
            ads.bannerVisible = true;
            ads.bannerPosition = banner->position == AdPosition::TopCenter ? AdOverlay::BannerPosition::Top
                                                                           : AdOverlay::BannerPosition::Bottom;
        }
        ads.mrecVisible = firstVisible(network_->mrecs()) != nullptr;
        if (network_->covering()) {
            ads.fullscreen = lastShown_;
            ads.secondsLeft = std::max(0.0, coverSeconds_ - looked_);
            looked_ += seconds;
        } else {
            looked_ = 0.0;
        }
    }
    if (messages_) {
        ads.toastText = messages_->current();
        ads.toastSecondsLeft = ads.toastText.empty() ? 0.0 : 1.0;
    }
}

}  // namespace td
