#pragma once
// The ad settings of the build, in data/settings.json under "ads" (beside the outward links,
// which game/menu/OutwardLinks reads): the ad SDK key and the ad unit identifiers. The SDK key
// is a secret of the build: nothing writes it to a log or a trace.
#include <string>
#include <vector>

namespace td {

class Engine;

struct BuildSettings {
    std::string sdkKey;
    std::string appOpenAdUnitId, bannerAdUnitId, mrecAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
};

// Reads and checks a settings file; `faults` gets one line per problem (file and key named).
BuildSettings readBuildSettings(const std::string& file, std::vector<std::string>& faults);
// The settings of the engine's data directory, read once per directory. A faulty file logs its
// faults once and leaves the faulty values empty (no ads), never a crash.
const BuildSettings& buildSettings(Engine& engine);

}  // namespace td
