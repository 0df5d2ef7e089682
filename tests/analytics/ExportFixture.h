#pragma once
// A device's analytics in a folder of the test's own: the local file, its events, an exporter
// to a server of the test, and what reached that server.
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "platform/Clock.h"
#include "platform/Trace.h"
#include "services/AnalyticsExporter.h"
#include "services/LocalAnalytics.h"
#include "support/LocalHttpServer.h"
#include "support/SqlCount.h"
#include "support/TempDir.h"

namespace td::test {

struct Device {
    TempDir dir{"export"};
    Clock clock;
    Trace trace{clock};
    LocalAnalytics analytics{trace};
    std::unique_ptr<AnalyticsExporter> exporter;

    Device() {
        std::string error;
        EXPECT_TRUE(analytics.open(dir / "save", error)) << error;
    }
    void startExport(const std::string& endpoint, bool consent, ExportSettings settings = fast()) {
        settings.endpoint = endpoint;
        exporter = std::make_unique<AnalyticsExporter>(analytics.file(), analytics.installId(), settings, consent);
        analytics.setOnCommit([this] { exporter->poke(); });
    }
    static ExportSettings fast() {
        ExportSettings s;
        s.firstRetrySeconds = 0.02;
        s.lastRetrySeconds = 0.1;
        s.drainSeconds = 2.0;
        s.lingerSeconds = 0.01;
        return s;
    }
    // A day played: its start and its completion.
    void playDay(int level) {
        analytics.recordDayStart(level);
        analytics.progression(ProgressionStatus::Complete, "Level_Complete", "Level_No" + std::to_string(level));
    }
    long long outboxRows() const {
        return count(AnalyticsExporter::outboxFileFor(analytics.file()), "SELECT COUNT(*) FROM outbox");
    }
    static long long count(const std::string& file, const std::string& sql) { return sqlNumber(file, sql); }
};

// Every JSON line of every request body, in the order they arrived.
inline std::vector<nlohmann::json> linesOf(const std::vector<HttpExchange>& requests) {
    std::vector<nlohmann::json> lines;
    for (const auto& r : requests) {
        std::size_t at = 0;
        while (at < r.body.size()) {
            const auto end = r.body.find('\n', at);
            lines.push_back(nlohmann::json::parse(r.body.substr(at, end - at)));
            at = end == std::string::npos ? r.body.size() : end + 1;
        }
    }
    return lines;
}

// Waits (at most 20 s) until `done` says so.
inline bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace td::test
