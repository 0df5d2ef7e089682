/*
 * Plays an ad network from configured outcomes and a clock. The results of start-up, loads and
 * shows are queued by later() and reach the handlers only when pump() runs. A full-screen ad goes
 * from load() to show(), is timed by cover(), and ends in close(), which gives the reward, if
 * earned, and then the hidden event. Banners and MRECs load themselves on creation and are then
 * switched between visible and hidden. One full-screen ad at most is up at a time, whatever its
 * format, and note() carries calls and events to the trace and the observer.
 */
#include "services/SimulatedAdNetwork.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

namespace td {

namespace {

constexpr int kNoFillCode = 204;
constexpr int kNotReadyCode = -24;
constexpr int kOtherErrorCode = -1;

// Other names keep their text but share one code: "AD_ALREADY_SHOWING" becomes {-1,
// "AD_ALREADY_SHOWING"}.
AdError errorNamed(const std::string& name) {
    if (name == "NO_FILL") return {kNoFillCode, name};
    if (name == "AD_NOT_READY") return {kNotReadyCode, name};
    return {kOtherErrorCode, name};
}

// How each full-screen format lets a person go: a plain ad keeps its close button back until
// its countdown has run; a rewarded one can be left at once, for no reward.
struct CloseRule {
    AdFormat format;
    bool closesEarly;
    bool rewards;
};
constexpr std::array<CloseRule, 4> kCloseRules{{
    {AdFormat::Interstitial, false, false},
    {AdFormat::AppOpen, false, false},
    {AdFormat::Rewarded, true, true},
    {AdFormat::RewardedInterstitial, true, true},
}};

CloseRule closeRule(AdFormat format) {
    for (const CloseRule& r : kCloseRules)
        if (r.format == format) return r;
    // A format missing from the table gets the strict rule: no early close and no reward.
    return {format, false, false};
}

// Summed frame times fall slightly short: 0.1 added ten times gives just under 1.0, which must
// still count as a finished countdown of one second.
constexpr double kCountdownTolerance = 1e-9;

// Three significant digits, not three decimals: 12.345 reads "12.3 s" and 30 reads "30 s".
std::string secondsText(double s) {
    std::ostringstream out;
    out << std::setprecision(3) << s << " s";
    return out.str();
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Trace& trace, const Clock& clock, AdNetworkConfig config, AdDismissal dismissal)
    : trace_(trace), clock_(clock), config_(std::move(config)), dismissal_(dismissal) {}

void SimulatedAdNetwork::note(const char* kind, std::string_view op, AdFormat format, std::string_view detail) {
    note(kind, op, adFormatName(format), detail);
}

// Takes the format as text so that set-up calls, which have no ad format, can pass "sdk".
void SimulatedAdNetwork::note(const char* kind, std::string_view op, std::string_view format, std::string_view detail) {
    trace_.event("ad").str("op", op).str("format", format).str("detail", detail).str("kind", kind);
    if (observer) observer(op, format, detail);
}

// Even a delay of 0 waits for pump(), so a caller gets control back before its handlers run. The
// sequence number keeps events due at the same moment in the order they were queued.
void SimulatedAdNetwork::later(double delay, std::function<void()> deliver) {
    pending_.push_back({clock_.realTime + delay, ++seq_, std::move(deliver)});
}

SimulatedAdNetwork::UnitState& SimulatedAdNetwork::unit(AdFormat format, const std::string& id) {
    // Creates the unit's state on first use, with nothing loaded.
    return units_[{format, id}];
}

std::string SimulatedAdNetwork::nextOutcome(const AdFormatBehaviour& b, const std::vector<std::string>& list,
                                            bool repeat, std::size_t index, const char* success) const {
    // With {"NO_FILL", "fill"} and repeat, calls 0, 1 and 2 give NO_FILL, fill, NO_FILL. Without
    // repeat, call 2 is past the list and gets the default below.
    if (!list.empty() && (index < list.size() || repeat)) return list[index % list.size()];
    if (std::string(success) == "ok") return "ok";  // shows succeed unless scripted otherwise
    return b.fill ? success : "NO_FILL";
}

AdInfo SimulatedAdNetwork::info(AdFormat format, const std::string& unit, bool withRevenue) const {
    // Only impression() asks for the revenue; the other events carry 0.
    return {unit, "Simulated", withRevenue ? config_.of(format).revenue : 0.0};
}

void SimulatedAdNetwork::forEach(AdFormat format, const std::function<void(const AdEventHandlers&)>& fn) {
    const auto copy = subscribers_;  // a handler may subscribe or unsubscribe
    for (const auto& s : copy)
        if (s.format == format) fn(s.handlers);
}

// --- set-up ----------------------------------------------------------------------------------

void SimulatedAdNetwork::setSdkKey(const std::string& key) {
    keySet_ = !key.empty();
    // The key itself is a secret of the build: only its length is ever written down.
    note("call", "setSdkKey", "sdk", "key of " + std::to_string(key.size()) + " characters");
}

void SimulatedAdNetwork::initialize() {
    note("call", "initialize", "sdk", keySet_ ? "" : "without a key");
    // A repeated call is traced but queues nothing, so the initialized event comes once.
    if (initialized_ || initPending_) return;
    initPending_ = true;
    later(0.0, [this] {
        initialized_ = true;
        initPending_ = false;
        note("event", "initialized", "sdk", "");
        // Copied because a handler may register or remove handlers while the loop runs.
        const auto copy = initHandlers_;
        for (const auto& [owner, h] : copy)
            if (h) h();
    });
}

void SimulatedAdNetwork::onInitialized(const void* owner, std::function<void()> handler) {
    // Only stored: a handler added after the initialized event has been delivered is not called
    // for it.
    initHandlers_.emplace_back(owner, std::move(handler));
}

void SimulatedAdNetwork::subscribe(const void* owner, AdFormat format, AdEventHandlers handlers) {
    subscribers_.push_back({owner, format, std::move(handlers)});
}

void SimulatedAdNetwork::onImpression(const void* owner, std::function<void(const AdImpression&)> handler) {
    impressionHandlers_.emplace_back(owner, std::move(handler));
}

void SimulatedAdNetwork::unsubscribe(const void* owner) {
    // Queued events look up their subscribers when delivered, so an owner removed here gets
    // nothing from deliveries that start later.
    std::erase_if(subscribers_, [owner](const Subscriber& s) { return s.owner == owner; });
    std::erase_if(initHandlers_, [owner](const auto& p) { return p.first == owner; });
    std::erase_if(impressionHandlers_, [owner](const auto& p) { return p.first == owner; });
}

// --- full-screen formats ---------------------------------------------------------------------

void SimulatedAdNetwork::load(AdFormat format, const std::string& id) {
    UnitState& u = unit(format, id);
    // A unit holds one ad and runs one load at a time; a refused call uses up no entry of the
    // scripted loads.
    if (u.loading || u.ready) {
        note("call", "load", format, u.loading ? "already loading" : "already loaded");
        return;
    }
    note("call", "load", format, id);
    u.loading = true;
    const AdFormatBehaviour& b = config_.of(format);
    // The outcome is settled at the call, not at delivery, so the script follows the order of the
    // load calls even when latencies differ.
    const std::string outcome = nextOutcome(b, b.loads, b.repeatLoads, u.loadsDone++, "fill");
    later(b.latency, [this, format, id, outcome] {
        UnitState& s = unit(format, id);
        // Cleared before the handlers run, so a loadFailed handler can call load() again at once
        // and is not told "already loading".
        s.loading = false;
        if (outcome == "fill") {
            s.ready = true;
            note("event", "loaded", format, id);
            forEach(format, [&](const AdEventHandlers& h) {
                if (h.loaded) h.loaded(id, info(format, id, false));
            });
        } else {
            note("event", "loadFailed", format, outcome);
            forEach(format, [&](const AdEventHandlers& h) {
                if (h.loadFailed) h.loadFailed(id, errorNamed(outcome));
            });
        }
    });
}

bool SimulatedAdNetwork::isReady(AdFormat format, const std::string& id) {
    // Uses find rather than unit(), so asking about an unknown id leaves no state behind.
    const auto it = units_.find({format, id});
    const bool ready = it != units_.end() && it->second.ready;
    note("call", "isReady", format, ready ? "yes" : "no");
    return ready;
}

void SimulatedAdNetwork::show(AdFormat format, const std::string& id) {
    UnitState& u = unit(format, id);
    const AdFormatBehaviour& b = config_.of(format);
    // The order matters: showsDone moves on only when an ad is ready and none is up, so refused
    // calls use up no scripted outcome.
    std::string outcome = !u.ready ? "AD_NOT_READY"
                          : shown_ ? "AD_ALREADY_SHOWING"
                                   : nextOutcome(b, b.shows, b.repeatShows, u.showsDone++, "ok");
    note("call", "show", format, outcome == "ok" ? id : outcome);
    if (outcome != "ok") {
        if (outcome != "AD_NOT_READY") u.ready = false;  // a failed display uses the ad up
        later(0.0, [this, format, id, outcome] {
            note("event", "displayFailed", format, outcome);
            forEach(format, [&](const AdEventHandlers& h) {
                if (h.displayFailed) h.displayFailed(id, errorNamed(outcome), info(format, id, false));
            });
        });
        return;
    }
    // The ad is spent as soon as it is shown, so the next one can be loaded while this one is
    // still up.
    u.ready = false;
    // Set before the displayed event is delivered, so a second show() in the same frame already
    // finds the screen taken.
    shown_ = Shown{format, id, 0.0};
    later(0.0, [this, format, id] {
        note("event", "displayed", format, id);
        forEach(format, [&](const AdEventHandlers& h) {
            if (h.displayed) h.displayed(id, info(format, id, false));
        });
        // Payment follows the displayed event, so handlers hear of the display first.
        impression(format, id);
    });
}

void SimulatedAdNetwork::impression(AdFormat format, const std::string& id) {
    const AdInfo paid = info(format, id, true);
    std::ostringstream detail;
    // The stream keeps six significant digits for the trace; handlers receive the unrounded
    // number.
    detail << paid.revenue;
    note("event", "revenuePaid", format, detail.str());
    forEach(format, [&](const AdEventHandlers& h) {
        if (h.revenuePaid) h.revenuePaid(id, paid);
    });
    // The format's own subscribers have been told by now; these handlers hear about impressions of
    // any format.
    const auto copy = impressionHandlers_;
    for (const auto& [owner, h] : copy)
        if (h) h({format, paid});
}

std::optional<SimulatedAdNetwork::FullscreenAd> SimulatedAdNetwork::fullscreen() const {
    if (!shown_) return std::nullopt;
    const CloseRule rule = closeRule(shown_->format);
    const double left = std::max(0.0, config_.coverSeconds - shown_->looked);
    const bool counted = left <= kCountdownTolerance;
    // With a cover of 5 s and 2 s looked, 3 s are left: an interstitial cannot be closed yet, a
    // rewarded ad can. A remainder within the tolerance is reported as exactly 0.
    return FullscreenAd{shown_->format, shown_->unit, counted ? 0.0 : left, counted || rule.closesEarly, rule.rewards};
}

// Advances the ad by the given seconds and tells whether it still covers the game. Under any
// dismissal other than Simulated or Scripted it stays up until dismiss().
bool SimulatedAdNetwork::cover(double seconds) {
    if (!shown_) return false;
    pump();  // the displayed event comes before anything the person does
    if (dismissal_ == AdDismissal::Simulated) {
        // Counts the whole countdown as watched without time passing, so a rewarded ad closed this
        // way still earns its reward.
        shown_->looked = std::max(shown_->looked, config_.coverSeconds);
        close("closed after " + secondsText(config_.coverSeconds) + " (simulated, no game or real time)");
        return false;
    }
    // Negative time is ignored, so the countdown never runs backwards.
    shown_->looked += std::max(0.0, seconds);
    if (dismissal_ == AdDismissal::Scripted &&
        shown_->looked + kCountdownTolerance >= config_.coverSeconds + kScriptedCloseDelay) {
        close("closed after " + secondsText(shown_->looked) + " (scripted run)");
        return false;
    }
    return true;
}

bool SimulatedAdNetwork::dismiss() {
    pump();  // a tap cannot come before the ad was displayed
    const auto ad = fullscreen();
    // Refuses when no ad is up, or when a plain ad's countdown is still running.
    if (!ad || !ad->closable) return false;
    // Only a rewarded ad can be closable with time left.
    const bool early = ad->rewards && ad->secondsLeft > 0.0;
    close("closed by the player after " + secondsText(shown_->looked) +
          (early ? ", before its countdown ended: no reward" : ""));
    return true;
}

void SimulatedAdNetwork::close(std::string_view how) {
    // Needs an ad on screen. The copy outlives the reset below, which comes before the handlers so
    // that one of them may show the next ad.
    const Shown s = *shown_;
    const bool earned = closeRule(s.format).rewards && s.looked + kCountdownTolerance >= config_.coverSeconds;
    note("event", "cover", s.format, how);
    shown_.reset();
    const AdInfo plain = info(s.format, s.unit, false);
    // The reward comes before hidden, so a handler that resumes the game on hidden already knows
    // whether it was earned.
    if (earned) {
        note("event", "receivedReward", s.format, "coins x1");
        forEach(s.format, [&](const AdEventHandlers& h) {
            if (h.receivedReward) h.receivedReward(s.unit, {"coins", 1}, plain);
        });
    }
    note("event", "hidden", s.format, s.unit);
    forEach(s.format, [&](const AdEventHandlers& h) {
        if (h.hidden) h.hidden(s.unit, plain);
    });
}

// --- banner and MREC -------------------------------------------------------------------------

void SimulatedAdNetwork::loadPlacement(AdFormat format, const std::string& id) {
    UnitState& u = unit(format, id);
    const AdFormatBehaviour& b = config_.of(format);
    // The counter belongs to the unit, not the placement: a banner destroyed and created again
    // goes on with the next scripted outcome.
    const std::string outcome = nextOutcome(b, b.loads, b.repeatLoads, u.loadsDone++, "fill");
    note("call", "load", format, "placement loads itself");
    later(b.latency, [this, format, id, outcome] {
        auto& where = format == AdFormat::Banner ? banners_ : mrecs_;
        // Looked up again at delivery, because the placement may have been removed during the
        // latency.
        const auto it = where.find(id);
        if (it == where.end()) return;  // destroyed before it loaded
        if (outcome == "fill") {
            it->second.loaded = true;
            note("event", "loaded", format, id);
            forEach(format, [&](const AdEventHandlers& h) {
                if (h.loaded) h.loaded(id, info(format, id, false));
            });
            // Paid on loading, whether or not the placement has been made visible.
            impression(format, id);
        } else {
            note("event", "loadFailed", format, outcome);
            forEach(format, [&](const AdEventHandlers& h) {
                if (h.loadFailed) h.loadFailed(id, errorNamed(outcome));
            });
        }
    });
}

void SimulatedAdNetwork::createBanner(const std::string& id, AdPosition position) {
    note("call", "createBanner", AdFormat::Banner, adPositionName(position));
    // Creating an id again replaces its placement: hidden, not loaded and with a clear background
    // until told otherwise.
    banners_[id] = Placement{position, false, false, {0.0f, 0.0f, 0.0f, 0.0f}};
    loadPlacement(AdFormat::Banner, id);
}

void SimulatedAdNetwork::destroyBanner(const std::string& id) {
    note("call", "destroyBanner", AdFormat::Banner, banners_.count(id) ? id : "no banner");
    banners_.erase(id);
}

void SimulatedAdNetwork::setBannerBackgroundColor(const std::string& id, Vec4 rgba) {
    std::ostringstream detail;
    detail << rgba.x << ' ' << rgba.y << ' ' << rgba.z << ' ' << rgba.w;
    note("call", "setBannerBackgroundColor", AdFormat::Banner, detail.str());
    // For an unknown id the call is traced and the colour dropped.
    if (auto it = banners_.find(id); it != banners_.end()) it->second.background = rgba;
}

std::optional<SimulatedAdNetwork::Placement> SimulatedAdNetwork::firstShown(
    const std::map<std::string, Placement>& where) {
    // Needs both flags, so a placement shown before its load arrives appears once it has loaded.
    // Among several, the lowest id in the map's order wins.
    for (const auto& [unit, p] : where)
        if (p.visible && p.loaded) return p;
    return std::nullopt;
}

void SimulatedAdNetwork::setPlacementVisible(std::map<std::string, Placement>& where, AdFormat format,
                                             const std::string& id, bool on) {
    const auto it = where.find(id);
    note("call",
         on ? (format == AdFormat::Banner ? "showBanner" : "showMRec")
            : (format == AdFormat::Banner ? "hideBanner" : "hideMRec"),
         format, it == where.end() ? "not created" : id);
    // An unknown id is traced as "not created" and no placement is made for it.
    if (it != where.end()) it->second.visible = on;
}

void SimulatedAdNetwork::showBanner(const std::string& id) {
    setPlacementVisible(banners_, AdFormat::Banner, id, true);
}
void SimulatedAdNetwork::hideBanner(const std::string& id) {
    setPlacementVisible(banners_, AdFormat::Banner, id, false);
}

void SimulatedAdNetwork::createMRec(const std::string& id, AdPosition position) {
    note("call", "createMRec", AdFormat::MRec, adPositionName(position));
    mrecs_[id] = Placement{position, false, false, {0.0f, 0.0f, 0.0f, 0.0f}};
    loadPlacement(AdFormat::MRec, id);
}

void SimulatedAdNetwork::showMRec(const std::string& id) { setPlacementVisible(mrecs_, AdFormat::MRec, id, true); }
void SimulatedAdNetwork::hideMRec(const std::string& id) { setPlacementVisible(mrecs_, AdFormat::MRec, id, false); }

// --- delivery --------------------------------------------------------------------------------

bool SimulatedAdNetwork::pump() {
    // Deliver in due order; events that handlers raise for "now" come in this same pump.
    for (bool delivered = false;; delivered = true) {
        // Searched afresh after each delivery, since a handler may have queued more. Of two events
        // due at 1.0 with sequence numbers 4 and 2, number 2 goes first.
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->due <= clock_.realTime + kDueTolerance &&
                (next == pending_.end() || it->due < next->due || (it->due == next->due && it->seq < next->seq)))
                next = it;
        if (next == pending_.end()) return delivered;
        // Moved out and erased before the call: the callback may add to pending_, which could
        // invalidate the iterator, and a nested pump() must not deliver the same event again.
        auto deliver = std::move(next->deliver);
        pending_.erase(next);
        deliver();
    }
}

}  // namespace td
