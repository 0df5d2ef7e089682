// The simulated ad network's file (`--ads FILE`) from arbitrary bytes: a fault is one line
// naming the file, never an exception; what is accepted holds only finite numbers in range.
// Run: scripts/fuzz.sh SECONDS ad_network
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "services/AdNetworkConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    td::AdNetworkConfig config;
    std::string error;
    if (!td::parseAdNetworkConfig(text, "ads.json", config, error)) {
        REQUIRE(error.rfind("ads.json: ", 0) == 0);
        REQUIRE(error.find('\n') == std::string::npos);
        return 0;
    }
    REQUIRE(std::isfinite(config.coverSeconds) && config.coverSeconds >= 0.0 && config.coverSeconds <= 600.0);
    for (const auto& format : config.formats) {
        REQUIRE(std::isfinite(format.latency) && format.latency >= 0.0 && format.latency <= 3600.0);
        REQUIRE(std::isfinite(format.revenue) && format.revenue >= 0.0 && format.revenue <= 1000.0);
        for (const auto& outcome : format.loads) REQUIRE(!outcome.empty());
        for (const auto& outcome : format.shows) REQUIRE(!outcome.empty());
    }
    return 0;
}
