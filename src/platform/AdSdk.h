#pragma once
// The ad mediation SDK as the game sees it: a key, initialisation, per-unit load / ready /
// show for the full-screen formats, placement of the banner and the medium rectangle (MREC),
// and events per format. Every event arrives on the main loop, between or inside frames,
// never on another thread. Implementations: the simulated network (src/services/).
#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace td {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec, AppOpen };

// Short lower-case name of a format ("interstitial", "mrec", ...), as traces and reports use it.
std::string_view adFormatName(AdFormat format);

enum class AdPosition { TopCenter, BottomCenter, CenterLeft, Centered };
std::string_view adPositionName(AdPosition position);

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0;  // of this impression, in dollars (revenue events only)
};

// An SDK error: its code and the SDK's name for it ("NO_FILL", ...).
struct AdError {
    int code = 0;
    std::string name;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The handlers one subscriber gives for one format; any may be left empty.
struct AdEventHandlers {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const AdError&)> loadFailed;
    std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> displayed;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
    std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> receivedReward;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
};

// What the analytics link hears of every paid impression.
struct AdImpression {
    AdFormat format = AdFormat::Banner;
    AdInfo info;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;

    // Subscriptions are held per owner, so an owner that goes away can drop all of its own.
    virtual void onInitialized(const void* owner, std::function<void()> handler) = 0;
    virtual void subscribe(const void* owner, AdFormat format, AdEventHandlers handlers) = 0;
    virtual void onImpression(const void* owner, std::function<void(const AdImpression&)> handler) = 0;
    virtual void unsubscribe(const void* owner) = 0;

    // Full-screen formats.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(AdFormat format, const std::string& unit) = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;

    // The banner: created at a position (it loads itself), shown, hidden, destroyed.
    virtual void createBanner(const std::string& unit, AdPosition position) = 0;
    virtual void destroyBanner(const std::string& unit) = 0;
    virtual void setBannerBackgroundColor(const std::string& unit, Vec4 rgba) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;

    // The medium rectangle: created once at a position, then shown and hidden.
    virtual void createMRec(const std::string& unit, AdPosition position) = 0;
    virtual void showMRec(const std::string& unit) = 0;
    virtual void hideMRec(const std::string& unit) = 0;
};

}  // namespace td
