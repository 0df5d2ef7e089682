/*
 * Fetches the remote settings once, on a thread started by the constructor, and falls back on the
 * copy kept on the disk. The constructor reads that copy and its tag first, then fetch() sends the
 * tag, judges the answer and replaces both files if the new body passes. The kept copy and the
 * served body go through the same parser, so they obey the same rules. The result crosses to the
 * caller through outcome_ and done_, and take() hands it over once.
 */
#include "services/RemoteSettingsFetch.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/PrivateFiles.h"
#include "platform/ReadFile.h"
#include "services/HttpClient.h"

namespace td {

namespace {

constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLongestText = 256;
constexpr double kShortestTimer = 1.0, kLongestTimer = 3600.0;

// The range rules of the settings the game reads.
std::string outOfRange(const std::string& key, const std::string& value) {
    // Other keys have no range; they only have to meet the length limits of the parser.
    if (key != "Timer_Game") return "";
    double seconds = 0.0;
    std::size_t used = 0;
    try {
        // stod stops at the first character that is no part of the number: "45s" gives 45 with
        // used = 2 of 3, and the comparison with the size below refuses it.
        seconds = std::stod(value, &used);
    } catch (const std::exception&) {
        // Text with no number in it, or a number too large for a double, throws; a zero here makes
        // the check below refuse it.
        used = 0;
    }
    if (used != value.size() || used == 0 || !std::isfinite(seconds) || seconds < kShortestTimer ||
        seconds > kLongestTimer)
        return "Timer_Game must be a number of seconds from 1 to 3600";
    return "";
}

// Written beside and moved over, so a kill leaves the old copy or the new one, never half.
bool writeWhole(const std::string& file, const std::string& text) {
    const std::string temporary = file + ".new";
    const int fd = openPrivateFileForWriting(temporary);
    if (fd < 0) return false;
    bool ok = true;
    // write may take only part of the text, so each round goes on from where the last one stopped.
    for (std::size_t at = 0; ok && at < text.size();) {
        const auto n = ::write(fd, text.data() + at, text.size() - at);
        ok = n > 0;
        at += ok ? static_cast<std::size_t>(n) : 0;
    }
    // The data must be on the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, file, ec);
    return ok && !ec;
}

}  // namespace

bool parseServedRemoteSettings(const std::string& text, RemoteValues& values, std::string& why) {
    if (text.size() > kMaxRemoteSettingsBytes) {
        why = "larger than " + std::to_string(kMaxRemoteSettingsBytes) + " bytes";
        return false;
    }
    nlohmann::json doc;
    if (!parseJsonText(text, "the served file", doc, why)) return false;
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    // The caller's values are replaced only after every key has passed, so a refusal leaves them
    // untouched.
    RemoteValues parsed;
    for (const auto& [key, v] : doc.items()) {
        std::string value;
        // Stricter than parseRemoteConfig: true and false are refused here.
        if (v.is_string())
            value = v.get<std::string>();
        else if (v.is_number())
            value = v.dump();
        else {
            why = "the value of '" + shownKey(key) + "' is neither a text nor a number";
            return false;
        }
        if (key.size() > kLongestKey || value.size() > kLongestText) {
            why = "'" + shownKey(key) + "' or its value is too long";
            return false;
        }
        if (why = outOfRange(key, value); !why.empty()) return false;
        parsed[key] = value;
    }
    values = std::move(parsed);
    return true;
}

RemoteSettingsFetch::RemoteSettingsFetch(std::string url, std::string saveDir)
    : url_(std::move(url)),
      copyFile_((std::filesystem::path(saveDir) / "remote-settings.json").string()),
      etagFile_((std::filesystem::path(saveDir) / "remote-settings.etag").string()) {
    std::string text, error;
    RemoteValues values;
    // A copy that no longer passes (damaged on the disk) is no copy.
    if (readRegularFile(copyFile_, kMaxRemoteSettingsBytes, text, error) &&
        parseServedRemoteSettings(text, values, error)) {
        lastGood_ = std::move(values);
        // The tag is read only beside a copy that passed. Otherwise it stays empty and the server
        // is asked for the whole file.
        if (readRegularFile(etagFile_, 1024, text, error)) etag_ = text;
    }
    // Started last: fetch() reads etag_ and lastGood_ without the lock, and neither is written
    // after this.
    thread_ = std::thread([this] { fetch(); });
}

RemoteSettingsFetch::~RemoteSettingsFetch() {
    if (thread_.joinable()) thread_.join();  // at most the time limit
}

void RemoteSettingsFetch::fetch() {
    HttpRequest request;
    request.url = url_;
    request.timeoutMs = kRemoteSettingsTimeoutMs;
    request.maxBytes = kMaxRemoteSettingsBytes;
    // A line break in the tag would end the header early, so such a tag is not sent and the
    // request becomes unconditional.
    const bool safeTag = !etag_.empty() && etag_.find_first_of("\r\n") == std::string::npos;
    if (safeTag) request.headers.push_back("If-None-Match: " + etag_);
    HttpClient http;
    const HttpResponse response = http.send(request);
    RemoteFetchOutcome outcome;
    // Checked first, since a body that was cut off can still come with status 200.
    if (response.tooLarge) {
        outcome.status = "refused",
        outcome.detail = "larger than " + std::to_string(kMaxRemoteSettingsBytes) + " bytes";
    } else if (response.status == 304 && lastGood_) {
        // Needs a copy in hand; a 304 without one falls through to "failed" with "HTTP status
        // 304".
        outcome.status = "not modified";
    } else if (!response.ok()) {
        outcome.status = "failed";
        outcome.detail = response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
    } else {
        RemoteValues values;
        if (parseServedRemoteSettings(response.body, values, outcome.detail)) {
            outcome.status = "fetched";
            outcome.values = std::move(values);
            // The old tag goes first: a copy never stands with the tag of another.
            std::error_code ec;
            std::filesystem::remove(etagFile_, ec);
            // The tag is written only after its copy is in place. A kill between the two leaves a
            // copy without a tag, which costs one full download at the next start.
            if (writeWhole(copyFile_, response.body)) writeWhole(etagFile_, response.etag);
        } else {
            outcome.status = "refused";
        }
    }
    std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
    // Set after the outcome is stored, so a take() that sees it finds the outcome complete.
    done_ = true;
}

std::optional<RemoteFetchOutcome> RemoteSettingsFetch::finishAndTake() {
    if (thread_.joinable()) thread_.join();
    return take();
}

std::optional<RemoteFetchOutcome> RemoteSettingsFetch::take() {
    // taken_ is read before the lock is held, so take() and finishAndTake() belong to a single
    // thread.
    if (!done_ || taken_) return std::nullopt;
    std::lock_guard lock(mutex_);
    taken_ = true;
    return std::move(outcome_);
}

}  // namespace td
