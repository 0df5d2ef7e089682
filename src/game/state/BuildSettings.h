#pragma once
// The build settings in data/settings.json: under "ads" the ad SDK key and the ad unit
// identifiers, under "links" the outward addresses (store page, privacy policy, the maker's
// other games), under "analytics" where play statistics go and remote settings come from. The SDK key is a secret of
// the build: nothing writes it to a log or a trace. Reading is tolerant: a missing or faulty value is left empty (no
// ads, that link closed).
#include <string>
#include <string_view>
#include <vector>

namespace td {

class Engine;

struct OutwardLinks {
    std::string store;
    std::string privacy;
    std::string moregames;
};

// Under "analytics", all optional: where the play statistics go (empty: nowhere), where the
// remote settings come from (empty: only the last copy kept, or the defaults), and whether
// sharing starts on before the player chooses (off where the law asks for the player's consent).
struct AnalyticsSettings {
    std::string endpoint;
    std::string remoteSettings;
    bool shareStatsByDefault = false;
};

struct BuildSettings {
    std::string sdkKey;
    std::string appOpenAdUnitId, bannerAdUnitId, mrecAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    OutwardLinks links;
    AnalyticsSettings analytics;
};

// Reads and checks a settings file; `faults` gets one line per problem (file and key named,
// the value never quoted).
BuildSettings readBuildSettings(const std::string& file, std::vector<std::string>& faults);
// The settings of the engine's data directory, read once per directory. A faulty file logs its
// faults once and leaves the faulty values empty, never a crash.
const BuildSettings& buildSettings(Engine& engine);

// An address the game may hand to the platform's opener: https, with a host, no spaces or
// control characters.
bool isOpenableAddress(std::string_view address);

}  // namespace td
