#include "services/AnalyticsExporter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/PrivateFiles.h"
#include "platform/SqlStatement.h"
#include "services/HttpClient.h"

namespace td {

namespace {

using Clock = std::chrono::steady_clock;

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// An event as the engine's table takes it (tools/analytics/schema.sql).
struct ExportedEvent {
    long long run = 0;
    std::string at, kind, status, name1, name2;
    double rt = 0.0, value = 0.0;
    long long level = -1, count = 1;
};

std::string jsonLine(const std::string& installId, long long seq, const ExportedEvent& e) {
    nlohmann::ordered_json j;
    j["install_id"] = installId;
    j["seq"] = seq;
    j["run"] = e.run;
    j["at"] = e.at;
    j["rt"] = e.rt;
    j["kind"] = e.kind;
    j["status"] = e.status;
    j["name1"] = e.name1;
    j["name2"] = e.name2;
    j["level"] = e.level;
    j["count"] = e.count;
    j["value"] = e.value;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

struct AnalyticsExporter::Files {
    sqlite3* events = nullptr;  // the game's file, read only
    sqlite3* outbox = nullptr;
    ~Files() {
        sqlite3_close(events);
        sqlite3_close(outbox);
    }
    long long outboxRows() {
        Statement q(outbox, "SELECT COUNT(*) FROM outbox");
        return q.row() ? q.integer(0) : 0;
    }
};

std::string AnalyticsExporter::outboxFileFor(const std::string& analyticsFile) {
    return (std::filesystem::path(analyticsFile).parent_path() / "analytics-outbox.db").string();
}

AnalyticsExporter::AnalyticsExporter(std::string analyticsFile, std::string installId, ExportSettings settings,
                                     bool consent)
    : analyticsFile_(std::move(analyticsFile)),
      installId_(std::move(installId)),
      settings_(std::move(settings)),
      consent_(consent) {
    thread_ = std::thread([this] { run(); });
}

AnalyticsExporter::~AnalyticsExporter() { finish(); }

void AnalyticsExporter::poke() {
    // Once per pass: the commits of a burst after the first cost the game's thread one atomic
    // operation each, and the exporter's thread is not woken for each of them.
    if (pending_.exchange(true)) return;
    {
        std::lock_guard lock(mutex_);
        poked_ = true;
    }
    wake_.notify_one();
}

void AnalyticsExporter::setConsent(bool on) {
    if (consent_.exchange(on) != on) poke();
}

void AnalyticsExporter::finish() {
    beginFinish();
    if (thread_.joinable()) thread_.join();
}

void AnalyticsExporter::beginFinish() {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            stopping_ = true;
            drainUntil_ =
                Clock::now() + std::chrono::milliseconds(static_cast<long long>(settings_.drainSeconds * 1000));
        }
        poked_ = true;
    }
    wake_.notify_one();
}

ExportFigures AnalyticsExporter::figures() const {
    std::lock_guard lock(mutex_);
    return figures_;
}

std::string AnalyticsExporter::fault() const {
    std::lock_guard lock(mutex_);
    return fault_;
}

namespace {

bool openFiles(const std::string& analyticsFile, sqlite3*& events, sqlite3*& outbox, std::string& fault) {
    const std::string outboxFile = AnalyticsExporter::outboxFileFor(analyticsFile);
    makePrivateFile(outboxFile);
    if (sqlite3_open_v2(analyticsFile.c_str(), &events, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(outboxFile.c_str(), &outbox, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
        fault = "cannot open " + analyticsFile + " and its outbox " + outboxFile;
        return false;
    }
    sqlite3_busy_timeout(events, 5000);
    sqlite3_busy_timeout(outbox, 5000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS outbox (seq INTEGER PRIMARY KEY, line TEXT NOT NULL);"
        // The last event of analytics.db staged, the next sequence number, the progression
        // events left out of a full outbox and not yet reported.
        "CREATE TABLE IF NOT EXISTS progress (staged INTEGER NOT NULL, next_seq INTEGER NOT NULL,"
        "  left_out INTEGER NOT NULL);"
        "INSERT INTO progress SELECT 0, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM progress);"
        // The ad figures already staged, per run, day, format and outcome.
        "CREATE TABLE IF NOT EXISTS ad_staged (run INTEGER NOT NULL, day INTEGER NOT NULL, format TEXT NOT NULL,"
        "  op TEXT NOT NULL, count INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (run, day, format, op));";
    if (!exec(outbox, setup)) {
        fault = outboxFile + " is not a usable outbox: " + sqlite3_errmsg(outbox);
        return false;
    }
    return true;
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// Stages what analytics.db gained since the last staging, in one transaction of the outbox.
// Without consent, marks it all staged and empties the outbox instead.
bool stage(sqlite3* events, sqlite3* outbox, const std::string& installId, std::size_t limit, bool consent) {
    if (!exec(outbox, "BEGIN IMMEDIATE")) return false;
    Statement progress(outbox, "SELECT staged, next_seq, left_out FROM progress");
    if (!progress.row()) {
        exec(outbox, "ROLLBACK");
        return false;
    }
    long long staged = progress.integer(0), seq = progress.integer(1), leftOut = progress.integer(2);
    if (!consent) exec(outbox, "DELETE FROM outbox"), leftOut = 0;
    long long room = 0;
    {
        Statement rows(outbox, "SELECT COUNT(*) FROM outbox");
        room = consent && rows.row() ? static_cast<long long>(limit) - rows.integer(0) : 0;
    }
    Statement put(outbox, "INSERT INTO outbox (seq, line) VALUES (?, ?)");
    auto add = [&](const ExportedEvent& e) {
        put.bind(1, seq).bind(2, jsonLine(installId, seq, e)).done();
        ++seq;
        --room;
    };
    Statement fresh(events,
                    "SELECT e.id, e.run, COALESCE(NULLIF(e.at, ''), r.started, ''), e.rt, e.kind, e.status, e.name1,"
                    " e.name2, e.level, e.value FROM events e LEFT JOIN runs r ON r.id = e.run WHERE e.id > ?"
                    " ORDER BY e.id");
    fresh.bind(1, staged);
    while (fresh.row()) {
        staged = fresh.integer(0);
        if (!consent) continue;
        if (room <= 1) {  // the last place is kept for the count of those left out
            ++leftOut;
            continue;
        }
        ExportedEvent e;
        e.run = fresh.integer(1), e.at = fresh.text(2), e.rt = fresh.real(3), e.kind = fresh.text(4);
        e.status = fresh.text(5), e.name1 = fresh.text(6), e.name2 = fresh.text(7), e.level = fresh.integer(8);
        e.value = fresh.real(9);
        add(e);
    }
    if (consent && leftOut > 0 && room > 0) {
        ExportedEvent e;
        e.at = utcNow(), e.kind = "outbox", e.status = "left_out", e.count = leftOut;
        add(e);
        leftOut = 0;
    }
    // The ad figures: what each count gained since it was last staged, as one event.
    Statement figures(events, "SELECT run, day, format, op, count, value FROM ad_figures");
    Statement was(outbox, "SELECT count, value FROM ad_staged WHERE run = ? AND day = ? AND format = ? AND op = ?");
    Statement keep(outbox,
                   "INSERT OR REPLACE INTO ad_staged (run, day, format, op, count, value) VALUES (?,?,?,?,?,?)");
    const std::string now = utcNow();
    while (figures.row()) {
        ExportedEvent e;
        e.run = figures.integer(0), e.level = figures.integer(1), e.name1 = figures.text(2), e.status = figures.text(3);
        const long long count = figures.integer(4);
        const double value = figures.real(5);
        long long before = 0;
        double valueBefore = 0.0;
        was.bind(1, e.run).bind(2, e.level).bind(3, e.name1).bind(4, e.status);
        if (was.row()) before = was.integer(0), valueBefore = was.real(1);
        was.reset();
        if (count <= before) continue;
        if (consent) {
            if (room <= 0) continue;  // waits, and folds into a later count
            e.kind = "ad", e.at = now, e.count = count - before, e.value = value - valueBefore;
            add(e);
        }
        keep.bind(1, e.run).bind(2, e.level).bind(3, e.name1).bind(4, e.status).bind(5, count).bind(6, value).done();
    }
    Statement save(outbox, "UPDATE progress SET staged = ?, next_seq = ?, left_out = ?");
    save.bind(1, staged).bind(2, seq).bind(3, leftOut).done();
    return exec(outbox, "COMMIT") || (exec(outbox, "ROLLBACK"), false);
}

// Removes the acknowledged lines without waiting for the disk. A kill -9 cannot undo a commit
// that reached the operating system; a power cut may undo this one, and the lines then go out
// again with the same ids, which the engine keeps once. Staging keeps the full sync: a line is
// on the disk before it is sent, so its id never stands for two different events.
void acknowledge(sqlite3* outbox, long long last) {
    exec(outbox, "PRAGMA synchronous=NORMAL");
    Statement acknowledged(outbox, "DELETE FROM outbox WHERE seq <= ?");
    acknowledged.bind(1, last).done();
    exec(outbox, "PRAGMA synchronous=FULL");
}

}  // namespace

void AnalyticsExporter::run() {
    Files files;
    std::string fault;
    if (!openFiles(analyticsFile_, files.events, files.outbox, fault)) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
        return;
    }
    HttpClient http;
    std::unique_lock lock(mutex_);
    while (true) {
        poked_ = false;
        pending_ = false;                 // a commit from now on pokes again
        const bool draining = stopping_;  // this pass sees everything committed before the stop
        lock.unlock();
        const bool sent = pass(files, http);
        const long long waiting = files.outboxRows();
        lock.lock();
        figures_.waiting = waiting;
        if (draining) {
            // Go on while batches go through, there is more and time is left.
            if (!sent || waiting == 0 || Clock::now() >= drainUntil_ || !consent_) break;
            continue;
        }
        if (stopping_) continue;
        if (sent && waiting > 0) continue;
        const auto until = waiting > 0 && consent_ ? nextTry_ : Clock::now() + std::chrono::seconds(1);
        wake_.wait_until(lock, until, [this] { return poked_ || stopping_; });
        // New events come in bursts (a day's end, an ad break): wait a little for the rest of
        // the burst, so they go out as one batch instead of one request each.
        if (poked_ && !stopping_)
            wake_.wait_until(
                lock, Clock::now() + std::chrono::milliseconds(static_cast<long long>(settings_.lingerSeconds * 1000)),
                [this] { return stopping_; });
    }
}

bool AnalyticsExporter::pass(Files& files, HttpClient& http) {
    const bool consent = consent_;
    stage(files.events, files.outbox, installId_, settings_.outboxLimit, consent);
    if (!consent || Clock::now() < nextTry_) return false;
    std::string body;
    long long last = 0, lines = 0;
    {
        Statement batch(files.outbox, "SELECT seq, line FROM outbox ORDER BY seq LIMIT ?");
        batch.bind(1, static_cast<long long>(settings_.batchRows));
        while (batch.row()) {
            last = batch.integer(0);
            body += batch.text(1);
            body += '\n';
            ++lines;
        }
    }
    if (lines == 0) return false;
    HttpRequest request;
    request.url = settings_.endpoint;
    request.body = std::move(body);
    request.timeoutMs = settings_.timeoutMs;
    const HttpResponse response = http.send(request);
    if (!response.ok()) {
        ++failuresInRow_;
        const double wait = std::min(settings_.lastRetrySeconds,
                                     settings_.firstRetrySeconds * std::pow(2.0, std::min(failuresInRow_ - 1, 30)));
        std::lock_guard lock(mutex_);
        ++figures_.failures;
        nextTry_ = Clock::now() + std::chrono::milliseconds(static_cast<long long>(wait * 1000));
        return false;
    }
    failuresInRow_ = 0;
    acknowledge(files.outbox, last);
    std::lock_guard lock(mutex_);
    ++figures_.batchesSent;
    figures_.eventsSent += lines;
    return true;
}

}  // namespace td
