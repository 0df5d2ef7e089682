#pragma once
// The remote settings served over HTTP: fetched at boot from the build's (or
// `--remote-settings-url`'s) address on a thread of its own, with a short time limit and the
// ETag of the last good copy, so the boot screen never waits for them. The last good copy is
// kept in the save directory (remote-settings.json and its ETag); until a fetch succeeds, and
// whenever one fails or is refused, that copy is what the game reads, and without one the
// built-in defaults (the configuration is then not ready: the game's own defaults hold).
//
// A served file is refused, and the last good copy kept, when it is larger than 64 KiB, not a
// JSON object of short texts and numbers, or has a "Timer_Game" that is not a number of
// seconds from 1 to 3600.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace td {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t kMaxRemoteSettingsBytes = 64 * 1024;
inline constexpr long kRemoteSettingsTimeoutMs = 2000;

// A served file's values, or false with the reason it is refused.
bool parseServedRemoteSettings(const std::string& text, RemoteValues& values, std::string& why);

struct RemoteFetchOutcome {
    // "fetched" (a new copy, now the last good one), "not modified" (the last good copy is
    // current), "refused" or "failed" (the last good copy, if any, stays).
    std::string status;
    std::string detail;                  // why it was refused or failed
    std::optional<RemoteValues> values;  // a new copy's values
};

class RemoteSettingsFetch {
public:
    // Starts the fetch of `url`; `saveDir` holds the last good copy.
    RemoteSettingsFetch(std::string url, std::string saveDir);
    ~RemoteSettingsFetch();
    RemoteSettingsFetch(const RemoteSettingsFetch&) = delete;
    RemoteSettingsFetch& operator=(const RemoteSettingsFetch&) = delete;

    // The last good copy kept on the device, read when the fetch started.
    const std::optional<RemoteValues>& lastGoodCopy() const { return lastGood_; }
    // Once the fetch is over, its outcome, given once; never blocks.
    std::optional<RemoteFetchOutcome> take();
    // At the end of a run: waits for the fetch (at most its time limit), then as take().
    std::optional<RemoteFetchOutcome> finishAndTake();

private:
    void fetch();

    const std::string url_, copyFile_, etagFile_;
    std::optional<RemoteValues> lastGood_;
    std::string etag_;
    std::atomic<bool> done_{false};
    bool taken_ = false;
    std::mutex mutex_;
    RemoteFetchOutcome outcome_;
    std::thread thread_;
};

}  // namespace td
