#pragma once
// How the simulated ad network behaves, per format: how long a load takes, whether it fills,
// and scripted sequences of load and show outcomes. Made from `--ads fill|none|FILE`.
//
// A FILE is JSON; every key is optional:
//   { "default":      { "latency": 1, "fill": true },
//     "interstitial": { "loads": ["NO_FILL", "NO_FILL", "fill"], "repeat": true },
//     "rewarded":     { "shows": ["DISPLAY_FAILED", "ok"], "revenue": 0.03 },
//     "coverSeconds": 2 }
// `loads` are the outcomes of successive loads ("fill" or the name of an SDK error); after the
// list (unless `repeat`) every load fills or fails by `fill`. `shows` likewise for shows ("ok"
// or an error name). Formats: interstitial, rewarded, rewardedInterstitial, banner, mrec, appOpen.
#include <array>
#include <string>
#include <vector>

#include "platform/AdSdk.h"

namespace td {

struct AdFormatBehaviour {
    double latency = 1.0;  // real seconds from a load request to its outcome
    bool fill = true;
    std::vector<std::string> loads;
    bool repeatLoads = false;
    std::vector<std::string> shows;
    bool repeatShows = false;
    double revenue = 0.01;  // dollars per impression
};

struct AdNetworkConfig {
    std::array<AdFormatBehaviour, 6> formats;  // by AdFormat
    double coverSeconds = 2.0;                 // how long a person looks at a full-screen ad

    AdFormatBehaviour& of(AdFormat f) { return formats[static_cast<std::size_t>(f)]; }
    const AdFormatBehaviour& of(AdFormat f) const { return formats[static_cast<std::size_t>(f)]; }
};

// `mode` is "fill", "none" or a path to a JSON file. False with a message naming the file and
// the key at fault.
bool makeAdNetworkConfig(const std::string& mode, AdNetworkConfig& out, std::string& error);
// The same from JSON text (`source` names it in messages).
bool parseAdNetworkConfig(const std::string& text, const std::string& source, AdNetworkConfig& out, std::string& error);

}  // namespace td
