#pragma once
// Feeds the ad overlay from the run's simulated ad network and short-message service: which
// banner and medium rectangle are up, which full-screen ad covers the game, its countdown and
// close button (a tap on it is the player's dismissal), and the toast with the time it has left.
namespace td {

struct AdOverlay;
class Runner;
class SimulatedAdNetwork;
class ShortMessageService;

class AdServiceFeed {
public:
    // Finds the services of the run (either may be missing: nothing is fed from it).
    explicit AdServiceFeed(Runner& runner);

    // Before each frame: the overlay shows what the services have on screen now.
    void update(AdOverlay& ads) const;

private:
    SimulatedAdNetwork* network_ = nullptr;
    ShortMessageService* messages_ = nullptr;
};

}  // namespace td
