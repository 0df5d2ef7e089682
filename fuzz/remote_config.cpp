// Remote settings (`--remote-config`) from arbitrary bytes: a fault is one line naming the
// file, never an exception; what is accepted answers every key it holds as text.
// Run: scripts/fuzz.sh SECONDS remote_config
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "platform/Clock.h"
#include "platform/JsonText.h"
#include "platform/Trace.h"
#include "services/LocalAnalytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static td::Clock clock;
    static td::Trace trace(clock);
    const std::string text(reinterpret_cast<const char*>(data), size);
    td::LocalAnalytics analytics(trace);  // not opened: it keeps no events
    analytics.initialize();
    std::string error;
    if (!analytics.parseRemoteConfig(text, "remote.json", error)) {
        REQUIRE(error.rfind("remote.json: ", 0) == 0);
        REQUIRE(error.find('\n') == std::string::npos);
        REQUIRE(!analytics.isRemoteConfigsReady());
        return 0;
    }
    REQUIRE(analytics.isRemoteConfigsReady());
    nlohmann::json doc;
    REQUIRE(td::parseJsonText(text, "remote.json", doc, error));
    for (const auto& [key, value] : doc.items())
        REQUIRE(analytics.remoteConfigValue(key, "\x01") ==
                (value.is_string() ? value.get<std::string>() : value.dump()));
    return 0;
}
