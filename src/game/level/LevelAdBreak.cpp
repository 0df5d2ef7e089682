// The ad-break timer of the level director: every `valueGet` seconds of game time a warning
// panel, and 3.4 s later an interstitial (when one is ready). The interval comes from the
// remote setting "Timer_Game".
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "game/ads/AdRequests.h"
#include "game/level/LevelControl.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/FloatFromChars.h"

namespace td {

namespace {

constexpr float kDefaultInterval = 30.0f;
// Shorter breaks than this would be ad after ad (and a zero interval would never end the
// frame): such a remote value counts as unusable.
constexpr float kShortestInterval = 1.0f;
constexpr double kWarningSeconds = 3.4;

// The remote text as a whole decimal number of seconds, if it is a usable interval.
std::optional<float> parseInterval(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    float value = 0.0f;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    const auto [end, ec] = floatFromChars(first, last, value);
    if (ec != std::errc() || end != last || !std::isfinite(value) || value < kShortestInterval) return std::nullopt;
    return value;
}

}  // namespace

void LevelControl::ValueGet() {
    Analytics* analytics = engine().services().get<Analytics>();
    if (!analytics || !analytics->isRemoteConfigsReady()) {
        valueGet = kDefaultInterval;
        return;
    }
    const std::string text = analytics->remoteConfigValue("Timer_Game");
    log("mere value ok: " + text);
    // A missing, non-numeric, too short or non-positive value: the interval of a
    // configuration that is not ready.
    const auto interval = parseInterval(text);
    if (!interval)
        engine().warnOnce(this, "Timer_Game '" + text + "' is not an interval of at least 1 s; ad breaks every 30 s");
    valueGet = interval.value_or(kDefaultInterval);
}

void LevelControl::TimerStart() { repeat(&LevelControl::AdBreakStart, valueGet, valueGet); }

void LevelControl::AdBreakStart() {
    if (!engine().internetReachable()) {
        log("Error. Check internet connection!");
        return;
    }
    if (Adbreakcheck) return;
    activate(adbreak, true);
    schedule(&LevelControl::AdCall, kWarningSeconds);
}

void LevelControl::AdCall() {
    if (Adbreakcheck) return;  // the day is complete: the warning stays, no ad
    activate(adbreak, false);
    ads::showInterstitial(engine(), false);
}

}  // namespace td
