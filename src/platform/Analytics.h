#pragma once
// The game analytics service: start-up, progression events with a status and one or two
// names, remote configuration (ready or not, a value by key as text), and a link to the ad
// SDK's impression revenue. Implementations: the local service (src/services/).
#include <string>
#include <string_view>

namespace td {

enum class ProgressionStatus { Start, Complete, Fail };
std::string_view progressionStatusName(ProgressionStatus status);

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void progression(ProgressionStatus status, std::string_view name1, std::string_view name2 = {}) = 0;
    virtual bool isRemoteConfigsReady() = 0;
    // The remote value of a key as text, or `fallback` when the key is not there.
    virtual std::string remoteConfigValue(std::string_view key, std::string_view fallback = {}) = 0;
    // From now on, every paid ad impression is reported as revenue.
    virtual void linkAdImpressionRevenue() = 0;
};

}  // namespace td
