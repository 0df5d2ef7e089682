// The build settings file (data/settings.json) from arbitrary bytes, read from a file as the
// game reads it: every fault is a line naming the file, never an exception; a value is kept
// only when it has its shape, and an address only when the game may open it.
// Run: scripts/fuzz.sh SECONDS build_settings
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FreshDir.h"
#include "Require.h"
#include "game/state/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const td::fuzz::FreshDir dir("settings");
    const std::string path = dir.write("settings.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> faults;
    const td::BuildSettings settings = td::readBuildSettings(path, faults);
    for (const auto& fault : faults) {
        REQUIRE(fault.rfind(path + ": ", 0) == 0);
        REQUIRE(fault.find('\n') == std::string::npos);
    }
    REQUIRE(settings.sdkKey.empty() || settings.sdkKey.size() == 86);
    for (const std::string* unit : {&settings.appOpenAdUnitId, &settings.bannerAdUnitId, &settings.mrecAdUnitId,
                                    &settings.interstitialAdUnitId, &settings.rewardedAdUnitId})
        REQUIRE(unit->empty() || unit->size() == 16);
    for (const std::string* link : {&settings.links.store, &settings.links.privacy, &settings.links.moregames})
        REQUIRE(link->empty() || td::isOpenableAddress(*link));
    return 0;
}
