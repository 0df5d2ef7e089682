#pragma once
// The analytics service of this build: it keeps every event in SQLite in the save directory
// (analytics.db) instead of sending it away, answers remote configuration from a JSON file
// (`--remote-config`), and hears the ad network's paid impressions once linked. Every call
// goes to the trace as an `analytics` event.
//
// Progression, day starts and ad revenue are committed as they happen, so a killed run keeps
// them. The ad network's load and show outcomes are committed 200 at a time (and at the end of
// the run): a kill loses at most 200 of them. Ad figures are kept as counts per run, format and
// outcome (only those the report shows), so the file grows with runs and days, not with time.
//
// The file is also the outbox of the analytics export (AnalyticsExporter.h): the device's
// install id (random, made with the file, nothing of the player in it) and, on every event,
// the day being played, the run's real time and the wall-clock time of the event.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/AdSdk.h"
#include "platform/Analytics.h"
#include "platform/Trace.h"

struct sqlite3;
struct sqlite3_stmt;

namespace td {

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Trace& trace) : trace_(trace) {}
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    // Opens DIR/analytics.db; on failure the service still works, without keeping events.
    bool open(const std::string& directory, std::string& error);
    // Remote settings: a JSON object of keys to texts or numbers. Without one the remote
    // configuration never becomes ready.
    bool loadRemoteConfig(const std::string& file, std::string& error);
    bool parseRemoteConfig(const std::string& text, const std::string& source, std::string& error);
    // Remote settings from elsewhere (the served copy); the configuration is ready from now on.
    void setRemoteValues(std::map<std::string, std::string, std::less<>> values) { remote_ = std::move(values); }
    void setAdSdk(AdSdk* sdk) { sdk_ = sdk; }

    // --- Analytics -------------------------------------------------------------------------
    void initialize() override;
    bool initialized() const override { return started_; }
    void progression(ProgressionStatus status, std::string_view name1, std::string_view name2 = {}) override;
    bool isRemoteConfigsReady() override;
    std::string remoteConfigValue(std::string_view key, std::string_view fallback = {}) override;
    void linkAdImpressionRevenue() override;

    // --- local figures, recorded by the runner ---------------------------------------------
    void recordDayStart(int levelIndex);
    // The gameplay scene has been left: events from now on belong to no day.
    void recordDayLeft() { level_ = -1; }
    void recordAd(std::string_view op, std::string_view format);
    void flush();

    // The run's real seconds, written on every event (the time a day took is read from them).
    void setRealTime(std::function<double()> now) { realTime_ = std::move(now); }
    // Told after each commit of new events or figures (the exporter wakes up); never blocks.
    void setOnCommit(std::function<void()> told) { onCommit_ = std::move(told); }
    // The device's install id, "" while no file is open.
    const std::string& installId() const { return installId_; }
    const std::string& file() const { return file_; }

private:
    // Committed at once, with any outcomes counted before it.
    void row(std::string_view kind, std::string_view status, std::string_view name1, std::string_view name2,
             double value);
    // One more of an ad outcome (or revenue: `value` adds up) for this run and format.
    void countAdFigure(std::string_view op, std::string_view format, double value, bool batched);
    void close();
    bool readOrMakeInstallId(std::string& error);
    double realTime() const { return realTime_ ? realTime_() : 0.0; }

    Trace& trace_;
    AdSdk* sdk_ = nullptr;
    bool started_ = false;
    bool linked_ = false;
    std::optional<std::map<std::string, std::string, std::less<>>> remote_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* count_ = nullptr;
    long long run_ = 0;
    int unflushed_ = 0;
    int level_ = -1;
    std::function<double()> realTime_;
    std::function<void()> onCommit_;
    std::string installId_;
    std::string file_;
};

// `twentydays --report`: the progression funnel of the game's `dayCount` days and the ad
// figures of DIR/analytics.db.
// Returns the exit status.
int printAnalyticsReport(const std::string& directory, int dayCount, std::ostream& out, std::ostream& err);

}  // namespace td
