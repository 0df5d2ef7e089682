// Remote settings served over HTTP from arbitrary bytes: refused with one line saying why, or
// accepted with every key short, its value short text, and "Timer_Game" (when there) a number
// of seconds from 1 to 3600.
// Run: scripts/fuzz.sh SECONDS served_remote_settings
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "services/RemoteSettingsFetch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    td::RemoteValues values;
    std::string why;
    if (!td::parseServedRemoteSettings(text, values, why)) {
        REQUIRE(!why.empty());
        REQUIRE(why.find('\n') == std::string::npos);
        REQUIRE(values.empty());
        return 0;
    }
    for (const auto& [key, value] : values) REQUIRE(key.size() <= 64 && value.size() <= 256);
    if (const auto it = values.find("Timer_Game"); it != values.end()) {
        const double seconds = std::stod(it->second);
        REQUIRE(seconds >= 1.0 && seconds <= 3600.0);
    }
    return 0;
}
