#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td {

// The command line of `twentydays` (see the README for each option).
struct Options {
    enum class Mode { Desktop, Headless, Check, Report, Help };
    Mode mode = Mode::Desktop;
    std::string dataDir;
    std::string saveDir;
    bool fresh = false;
    std::vector<std::pair<std::string, std::string>> prefs;
    std::string start = "Boot";
    std::optional<int> day;
    bool bot = false;
    std::string script;
    std::optional<double> seconds;
    std::string until;  // ev:name
    std::string trace;
    int fps = 60;
    std::string remoteConfig;
    bool offline = false;
    std::string ads = "fill";
    std::uint64_t seed = 1;
    std::string screenshot;
    std::optional<double> screenshotAt;
    bool verbose = false;
};

// Parses argv; on a bad argument returns false with a message naming it.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string usageText();

// The data directory when --data is not given: next to the installed binary, else the
// source tree's data/.
std::string defaultDataDir();
// XDG_DATA_HOME/twentydays, else ~/.local/share/twentydays.
std::string defaultSaveDir();

}  // namespace td
