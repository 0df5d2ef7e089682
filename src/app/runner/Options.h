#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td {

// The command line of `twentydays` (docs/command-line.md describes each option).
struct Options {
    enum class Mode { Desktop, Headless, Check, Report, Help, Version, Days };
    Mode mode = Mode::Desktop;
    std::string dataDir;
    std::string saveDir;
    bool fresh = false;
    std::vector<std::pair<std::string, std::string>> prefs;
    std::string start = "Boot";
    std::optional<int> day;
    bool bot = false;
    // --hire DAY=NAME: whom the autoplay player hires on that hiring day (else a seeded draw).
    std::vector<std::pair<int, std::string>> hires;
    std::string script;
    std::optional<double> seconds;
    std::string until;  // ev:name
    std::string trace;
    std::string record;  // (window) the session as a script that replays it
    int fps = 60;
    std::string remoteConfig;
    std::string analyticsEndpoint;  // where play statistics go; else the build settings say
    std::string reportFrom;         // --report --from clickhouse URL: the ClickHouse HTTP interface's address
    std::string reportOut = ".";    // where that report writes its chart and page
    std::string remoteSettingsUrl;  // where the remote settings come from; else the build settings say
    bool offline = false;
    std::string ads = "fill";
    std::uint64_t seed = 1;
    std::string screenshot;
    std::optional<double> screenshotAt;
    std::optional<float> renderScale;  // pins the window's world scale; else it follows frame times
    bool verbose = false;
    // Where the window keeps window.json: XDG_CONFIG_HOME/twentydays, or the --save folder when
    // one is given (a run given its folder keeps everything there).
    std::string configDir;
    // A line the program says on stderr before a run: where it saves when it had to guess.
    std::string notice;
};

// The save folder when there is neither HOME nor an absolute XDG_DATA_HOME.
inline constexpr const char* kLastResortSaveDir = ".twentydays";

// Parses argv; on a bad argument returns false with a message naming it.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
// What --help prints: the modes, every option and the window's keys.
std::string usageText();
// What a bad argument prints on stderr: the message and where to look, one line.
std::string badArgumentText(const std::string& error);
// "twentydays VERSION", what --version prints.
std::string versionText();
// What --days prints: the number of days of the game alone on its line, for scripts that go
// through the days (the game's own count, never one of their own).
std::string daysText();

// The data directory when --data is not given: BIN/../share/twentydays of an installed tree
// (wherever it was moved), BIN/data of a build tree (a link to the source data); empty when the
// program's own folder cannot be told. No install prefix is compiled in.
std::string defaultDataDir();
// An XDG base directory: the variable when it holds an absolute path, else HOME/underHome;
// empty when there is neither.
std::string xdgBaseDirectory(const char* variable, const char* underHome);
// XDG_DATA_HOME/twentydays, else ~/.local/share/twentydays, else kLastResortSaveDir.
std::string defaultSaveDir();
// XDG_CONFIG_HOME/twentydays, else ~/.config/twentydays, else kLastResortSaveDir.
std::string defaultConfigDir();

}  // namespace td
