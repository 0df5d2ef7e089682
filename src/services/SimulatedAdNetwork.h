#pragma once
// A mediation network that behaves like the real one from the game's side: loads complete
// after a latency and fill or fail as configured; shows raise displayed, reward, revenue and
// hidden events; every call and event goes to the trace as an `ad` event (the SDK key never
// does). Events are delivered by `pump()` on the main loop, once per frame.
//
// A full-screen ad covers the game while it is shown: the runner asks `cover()` before each
// frame and runs no game frame while it says so. Who closes it is the run's `AdDismissal`:
// headless, a simulated person after a simulated look of `coverSeconds`; in the window the
// countdown runs on the real time given to `cover()` and the player closes it with
// `dismiss()`. Interstitial and app-open ads can be closed once their countdown has run;
// rewarded ones at any time, but only a completed countdown earns the reward.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdSdk.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "services/AdNetworkConfig.h"

namespace td {

enum class AdDismissal {
    Simulated,  // headless: closed at once after a simulated look, costing no game or real time
    Player,     // the window: stays until the player's close tap
    Scripted,   // the window in an automated run: closed by itself kScriptedCloseDelay after
                // its countdown, so screenshots can show the close button and nothing hangs
};

class SimulatedAdNetwork final : public AdSdk {
public:
    // How long a scripted run looks at the close button before it taps it (real seconds).
    static constexpr double kScriptedCloseDelay = 1.0;

    SimulatedAdNetwork(Trace& trace, const Clock& clock, AdNetworkConfig config,
                       AdDismissal dismissal = AdDismissal::Simulated);

    void setSdkKey(const std::string& key) override;
    void initialize() override;
    bool isInitialized() const override { return initialized_; }

    void onInitialized(const void* owner, std::function<void()> handler) override;
    void subscribe(const void* owner, AdFormat format, AdEventHandlers handlers) override;
    void onImpression(const void* owner, std::function<void(const AdImpression&)> handler) override;
    void unsubscribe(const void* owner) override;

    void load(AdFormat format, const std::string& unit) override;
    bool isReady(AdFormat format, const std::string& unit) override;
    void show(AdFormat format, const std::string& unit) override;

    void createBanner(const std::string& unit, AdPosition position) override;
    void destroyBanner(const std::string& unit) override;
    void setBannerBackgroundColor(const std::string& unit, Vec4 rgba) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;

    void createMRec(const std::string& unit, AdPosition position) override;
    void showMRec(const std::string& unit) override;
    void hideMRec(const std::string& unit) override;

    // --- the main loop ---------------------------------------------------------------------
    bool pump();  // delivers every event due by now (real time); whether there was any
    // True while a full-screen ad covers the game; `seconds` of real time are given to its
    // countdown (a simulated dismissal takes none and closes it now).
    bool cover(double seconds);
    bool covering() const { return shown_.has_value(); }
    void setDismissal(AdDismissal dismissal) { dismissal_ = dismissal; }

    // --- what a person sees and does (the window, tests) ------------------------------------
    struct FullscreenAd {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        double secondsLeft = 0.0;  // of its countdown
        bool closable = false;     // a close tap is taken now
        bool rewards = false;      // a rewarded format (closing before the countdown ends forfeits it)
    };
    std::optional<FullscreenAd> fullscreen() const;
    // The player's tap on the close button: false (and nothing happens) when no ad is shown or
    // it cannot be closed yet. A rewarded ad closed before its countdown ends pays no reward.
    bool dismiss();

    struct Placement {
        AdPosition position = AdPosition::TopCenter;
        bool visible = false;
        bool loaded = false;
        Vec4 background{0.0f, 0.0f, 0.0f, 0.0f};
    };
    const std::map<std::string, Placement>& banners() const { return banners_; }
    const std::map<std::string, Placement>& mrecs() const { return mrecs_; }
    // The banner / MREC on screen (created, loaded and shown), if any.
    std::optional<Placement> shownBanner() const { return firstShown(banners_); }
    std::optional<Placement> shownMRec() const { return firstShown(mrecs_); }
    std::size_t pendingEvents() const { return pending_.size(); }

    // Hears every call and event (op, format, detail), for the local ad figures.
    // `format` is a format's name, or "sdk" for calls and events of the SDK as a whole.
    std::function<void(std::string_view op, std::string_view format, std::string_view detail)> observer;

private:
    struct UnitState {
        bool loading = false;
        bool ready = false;
        std::size_t loadsDone = 0;
        std::size_t showsDone = 0;
    };
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> deliver;
    };
    struct Subscriber {
        const void* owner;
        AdFormat format;
        AdEventHandlers handlers;
    };

    void note(const char* kind, std::string_view op, AdFormat format, std::string_view detail);
    void note(const char* kind, std::string_view op, std::string_view format, std::string_view detail);
    void later(double delay, std::function<void()> deliver);
    UnitState& unit(AdFormat format, const std::string& id);
    std::string nextOutcome(const AdFormatBehaviour& b, const std::vector<std::string>& list, bool repeat,
                            std::size_t index, const char* success) const;
    AdInfo info(AdFormat format, const std::string& unit, bool withRevenue) const;
    void forEach(AdFormat format, const std::function<void(const AdEventHandlers&)>& fn);
    void loadPlacement(AdFormat format, const std::string& unit);
    void impression(AdFormat format, const std::string& unit);
    void close(std::string_view how);
    static std::optional<Placement> firstShown(const std::map<std::string, Placement>& where);
    void setPlacementVisible(std::map<std::string, Placement>& where, AdFormat format, const std::string& unit,
                             bool on);

    Trace& trace_;
    const Clock& clock_;
    AdNetworkConfig config_;
    AdDismissal dismissal_;
    bool keySet_ = false;
    bool initialized_ = false;
    bool initPending_ = false;
    std::vector<std::pair<const void*, std::function<void()>>> initHandlers_;
    std::vector<Subscriber> subscribers_;
    std::vector<std::pair<const void*, std::function<void(const AdImpression&)>>> impressionHandlers_;
    std::map<std::pair<AdFormat, std::string>, UnitState> units_;
    std::map<std::string, Placement> banners_, mrecs_;
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
    struct Shown {
        AdFormat format;
        std::string unit;
        double looked = 0.0;
    };
    std::optional<Shown> shown_;
};

}  // namespace td
