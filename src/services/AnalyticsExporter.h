#pragma once
// Sends the events of the local analytics file (LocalAnalytics.h) to the publisher's analytics
// endpoint, from a thread of its own: the game's thread only commits its events to the file
// and pokes the exporter, which never makes a frame wait.
//
// The way an event goes, each step a transaction, so a kill at any moment loses nothing:
//  1. staged: copied from analytics.db into the outbox (analytics-outbox.db beside it) as one
//     JSON line with the next sequence number; the file's own rows stay as they are. The ad
//     network's outcomes are counts: what was counted since the last staging goes out as one
//     event with its count ("folded").
//  2. sent: the oldest lines, up to a batch, in one POST, a second after the first new event
//     (the rest of a burst of events joins it).
//  3. acknowledged: only a 2xx answer removes them from the outbox. A batch whose answer was
//     lost is sent again with the same ids (install id + sequence number), which the engine's
//     table keeps once.
// An endpoint that is down or slow is tried again after 1, 2, 4 ... up to 60 seconds. The
// outbox is bounded: when it is full, the oldest lines stay, new progression events are left
// out (how many is sent later as one "outbox" event with that count) and the ad counts wait,
// folding into one larger count.
//
// Without the player's consent nothing is sent and the outbox is emptied: what was recorded
// until then is never sent, not even once consent is given later.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace td {

class HttpClient;

struct ExportSettings {
    std::string endpoint;  // the URL the batches are POSTed to, as JSON lines
    std::size_t batchRows = 500;
    std::size_t outboxLimit = 20000;
    double firstRetrySeconds = 1.0;
    double lastRetrySeconds = 60.0;
    long timeoutMs = 5000;
    // After new events, how long the exporter waits for more before it stages and sends them.
    double lingerSeconds = 1.0;
    // At the end of a run, how long the exporter may go on sending what is left (it stops at
    // the first failure): a closed game does not wait for a dead network.
    double drainSeconds = 3.0;
};

struct ExportFigures {
    long long batchesSent = 0;
    long long eventsSent = 0;
    long long failures = 0;
    long long waiting = 0;  // lines in the outbox when last looked
};

class AnalyticsExporter {
public:
    // `analyticsFile`: the local analytics file; the outbox is made beside it.
    AnalyticsExporter(std::string analyticsFile, std::string installId, ExportSettings settings, bool consent);
    ~AnalyticsExporter();
    AnalyticsExporter(const AnalyticsExporter&) = delete;
    AnalyticsExporter& operator=(const AnalyticsExporter&) = delete;

    // Game thread, each only a flag and a wake-up.
    void poke();
    void setConsent(bool on);
    // Sends what is left for at most the settings' drain time, then stops the thread.
    void finish();
    // The same without waiting: the sending goes on while the rest of the program closes, and
    // finish() (or the destructor) waits for it last.
    void beginFinish();
    ExportFigures figures() const;
    // Why the outbox cannot be used ("" while it can); the exporter then sends nothing.
    std::string fault() const;

    static std::string outboxFileFor(const std::string& analyticsFile);

private:
    struct Files;
    void run();
    // One pass: stage, then send one batch if it is time. Returns whether a batch was sent.
    bool pass(Files& files, HttpClient& http);

    const std::string analyticsFile_;
    const std::string installId_;
    const ExportSettings settings_;
    std::atomic<bool> consent_;
    std::atomic<bool> pending_{true};  // poked since the last pass began
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool poked_ = true;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point drainUntil_{};
    std::chrono::steady_clock::time_point nextTry_{};
    int failuresInRow_ = 0;  // the exporter's thread alone
    ExportFigures figures_;
    std::string fault_;
    std::thread thread_;
};

}  // namespace td
