#pragma once
// The build's settings, all in data/settings.json: the ad SDK key, the ad unit identifiers
// and the outward links (store page, privacy page, the maker's other games). The SDK key is a
// secret of the build: nothing writes it to a log or a trace.
#include <string>
#include <vector>

namespace td {

class Engine;

struct BuildSettings {
    std::string sdkKey;
    std::string appOpenAdUnitId, bannerAdUnitId, mrecAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    std::string storePage, privacyPage, moreGames;
};

// Reads and checks a settings file; `faults` gets one line per problem (file and key named).
BuildSettings readBuildSettings(const std::string& file, std::vector<std::string>& faults);
// The settings of the engine's data directory, read once per directory. A faulty file logs its
// faults once and leaves the faulty values empty (no ads, no links), never a crash.
const BuildSettings& buildSettings(Engine& engine);
// Opens an outward link if it is an https address; otherwise logs why it did not.
void openOutwardLink(Engine& engine, const std::string& url, const char* what);

}  // namespace td
