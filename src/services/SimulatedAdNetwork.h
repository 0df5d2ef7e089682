#pragma once
// A mediation network that behaves like the real one from the game's side: loads complete
// after a latency and fill or fail as configured; shows raise displayed, reward, revenue and
// hidden events; every call and event goes to the trace as an `ad` event (the SDK key never
// does). Events are delivered by `pump()` on the main loop, once per frame.
//
// A full-screen ad covers the game while it is shown: the runner asks `cover()` before each
// frame and runs no game frame while it says so.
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

class SimulatedAdNetwork final : public AdSdk {
public:
    SimulatedAdNetwork(Trace& trace, const Clock& clock, AdNetworkConfig config);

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
    void pump();  // delivers every event due by now (real time)
    // True while a full-screen ad covers the game. `instant`: dismiss it at once after a
    // simulated look of coverSeconds (headless); otherwise it is dismissed once that much
    // real time has been given to it.
    bool cover(double seconds, bool instant);
    bool covering() const { return shown_.has_value(); }

    // --- what a person would see (tests, the window, the report) ----------------------------
    struct Placement {
        AdPosition position = AdPosition::TopCenter;
        bool visible = false;
        bool loaded = false;
        Vec4 background{0.0f, 0.0f, 0.0f, 0.0f};
    };
    const std::map<std::string, Placement>& banners() const { return banners_; }
    const std::map<std::string, Placement>& mrecs() const { return mrecs_; }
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
    void dismiss();
    void setPlacementVisible(std::map<std::string, Placement>& where, AdFormat format, const std::string& unit, bool on);

    Trace& trace_;
    const Clock& clock_;
    AdNetworkConfig config_;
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
