/*
 * Passes the game's analytics calls to the trace and, where they belong in the history, to the
 * database through row() and countAdFigure(). Remote settings sit in an optional map that stays
 * absent until a file parses or setRemoteValues supplies one. Revenue arrives through a handler
 * registered with the ad SDK, so setAdSdk must come before linkAdImpressionRevenue. The level set
 * by recordDayStart is shared state, written on the rows and figures that follow.
 */
#include "services/LocalAnalytics.h"

#include <fstream>
#include <sstream>

#include "platform/JsonText.h"

namespace td {

namespace {
// The ad network's operations the report counts (load requests, fills, failures, shows,
// display failures). The others, readiness checks above all (one a frame while an ad is
// awaited), are in the trace and would only grow the file.
bool countedAdOp(std::string_view op) {
    for (std::string_view counted : {"load", "loaded", "loadFailed", "displayed", "displayFailed"})
        if (op == counted) return true;
    return false;
}
}  // namespace

LocalAnalytics::~LocalAnalytics() { close(); }

bool LocalAnalytics::loadRemoteConfig(const std::string& file, std::string& error) {
    std::string text;
    if (!readRegularFile(file, kMaxJsonFileBytes, text, error)) {
        error = "--remote-config: " + error;
        return false;
    }
    return parseRemoteConfig(text, file, error);
}

bool LocalAnalytics::parseRemoteConfig(const std::string& text, const std::string& source, std::string& error) {
    nlohmann::json doc;
    if (!parseJsonText(text, source, doc, error)) return false;
    if (!doc.is_object()) {
        error = source + ": remote settings are a JSON object, e.g. {\"Timer_Game\":\"45\"}";
        return false;
    }
    // Filled apart from remote_, so a file refused halfway leaves the earlier settings whole.
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, v] : doc.items()) {
        // dump() would keep the quotes around a text, so texts are taken with get; the number 45
        // becomes "45" and true becomes "true".
        if (v.is_string())
            values[key] = v.get<std::string>();
        else if (v.is_number() || v.is_boolean())
            values[key] = v.dump();  // remote values reach the game as text
        else {
            error = source + ": the value of '" + shownKey(key) + "' is neither a text nor a number";
            return false;
        }
    }
    remote_ = std::move(values);
    return true;
}

void LocalAnalytics::initialize() {
    trace_.event("analytics").str("op", "initialize").str("status", started_ ? "again" : "started").str("names", "");
    if (started_) return;
    // Set once, so a run has one "start" row however often this is called.
    started_ = true;
    row("start", "", "", "", 0.0);
}

void LocalAnalytics::progression(ProgressionStatus status, std::string_view name1, std::string_view name2) {
    std::string names(name1);
    // "A" and "B" are traced as "A,B"; without a second name there is no comma.
    if (!name2.empty()) names += "," + std::string(name2);
    trace_.event("analytics")
        .str("op", "progression")
        .str("status", progressionStatusName(status))
        .str("names", names)
        .str("name1", name1)
        .str("name2", name2);
    row("progression", progressionStatusName(status), name1, name2, 0.0);
}

bool LocalAnalytics::isRemoteConfigsReady() {
    const bool ready = started_ && remote_.has_value();
    trace_.event("analytics").str("op", "remoteReady").str("status", ready ? "ready" : "not ready").str("names", "");
    return ready;
}

std::string LocalAnalytics::remoteConfigValue(std::string_view key, std::string_view fallback) {
    std::string value(fallback);
    bool found = false;
    // Does not wait for initialize(): loaded values are found even while isRemoteConfigsReady()
    // still says no.
    if (remote_)
        if (const auto it = remote_->find(key); it != remote_->end()) value = it->second, found = true;
    trace_.event("analytics")
        .str("op", "remoteValue")
        .str("status", found ? "found" : "missing")
        .str("names", key)
        .str("value", value);
    return value;
}

void LocalAnalytics::linkAdImpressionRevenue() {
    trace_.event("analytics").str("op", "revenueLink").str("status", sdk_ ? "linked" : "no ad SDK").str("names", "");
    // A second registration would count each payment twice. Without an SDK linked_ stays false, so
    // a later call can still link.
    if (linked_ || !sdk_) return;
    linked_ = true;
    sdk_->onImpression(this, [this](const AdImpression& imp) {
        trace_.event("analytics")
            .str("op", "revenue")
            .str("status", "paid")
            .str("names", adFormatName(imp.format))
            .num("revenue", imp.info.revenue);
        countAdFigure("revenue", adFormatName(imp.format), imp.info.revenue, /*batched=*/false);
    });
}

void LocalAnalytics::recordDayStart(int levelIndex) {
    // Set before the row is written, so the day's own start row already carries its level.
    level_ = levelIndex;
    row("day", "start", std::to_string(levelIndex), "", 0.0);
}

void LocalAnalytics::recordAd(std::string_view op, std::string_view format) {
    if (countedAdOp(op)) countAdFigure(op, format, 0.0, /*batched=*/true);
}

}  // namespace td
