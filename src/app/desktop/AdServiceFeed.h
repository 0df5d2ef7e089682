#pragma once
// Feeds the ad overlay from the run's simulated ad network and short-message service: which
// banner and medium rectangle are up, which full-screen ad covers the game and how long it
// has left, and the toast.
#include <functional>
#include <string_view>

#include "app/desktop/AdOverlay.h"

namespace td {

class Runner;
class SimulatedAdNetwork;
class ShortMessageService;

class AdServiceFeed {
public:
    // Finds the services of the run (either may be missing: nothing is fed from it).
    explicit AdServiceFeed(Runner& runner);
    ~AdServiceFeed();
    AdServiceFeed(const AdServiceFeed&) = delete;
    AdServiceFeed& operator=(const AdServiceFeed&) = delete;

    // Before each frame, with the real seconds the frame will take (a full-screen ad is
    // looked at for that long while it covers the game).
    void update(AdOverlay& ads, double seconds);

private:
    SimulatedAdNetwork* network_ = nullptr;
    std::function<void(std::string_view, std::string_view, std::string_view)> previousObserver_;
    ShortMessageService* messages_ = nullptr;
    double coverSeconds_ = 2.0;
    double looked_ = 0.0;
    AdOverlay::Fullscreen lastShown_ = AdOverlay::Fullscreen::Interstitial;
};

}  // namespace td
