/*
 * Turns the command line into one Options value, or into the first error found. Each word is
 * matched in turn and its value checked on the spot; rules between options and the default folders
 * come after the last word, so the order of options matters little. The number readers and the
 * hire reader serve that loop, and the folder functions at the end fill in what the user left out.
 * The text functions only build strings, and leave the printing to their callers.
 */
#include "app/runner/Options.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/OneLine.h"
#include "platform/ProgramDirectory.h"
#include "platform/SendableAddress.h"

#include "game/state/Hires.h"
#include "game/state/SavedKeys.h"

namespace td {

namespace fs = std::filesystem;

namespace {

// Plain decimal numbers only: the C readers would also take "0x10", " 5" or "1e999" and
// quietly make something else of them.
bool decimal(const std::string& text, const char* allowed) {
    // This looks at the characters only, not their order: "5-3" passes here and is refused later,
    // when the C reader stops before the end of the text.
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

// Takes "1e+3" as 1000. The result is in `out` even when the answer is false, so callers must test
// the answer first.
bool parseDouble(const std::string& text, double& out) {
    // A sign only before an exponent's digits ("1e+3"): "+60" is refused like " 5".
    if (!decimal(text, "0123456789.eE+-") || text.front() == '+') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // All of the text must have been read: for "e5" nothing is, `end` stays at the 'e' and the
    // text is refused. ERANGE catches "1e999", which fits no double.
    return end && *end == '\0' && errno != ERANGE;
}

// A minus sign is let through so that a negative number reaches the caller's range check and gets
// that option's own message.
bool parseInt(const std::string& text, long long& out) {
    if (!decimal(text, "0123456789-")) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

// No sign is allowed, because strtoull accepts "-1" and wraps it round to the largest value.
bool parseUnsigned64(const std::string& text, std::uint64_t& out) {
    if (!decimal(text, "0123456789")) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

// DAY=NAME with NAME one of those who can be hired on hiring day DAY.
bool parseHire(const std::string& v, std::vector<std::pair<int, std::string>>& out, std::string& error) {
    const auto eq = v.find('=');
    long long day = 0;
    const hires::HiringDay* row = nullptr;
    // The range is checked before the cast to int, so a huge number cannot be cut down to a valid
    // day. `row` stays null when there is no '=', when the day is no number or out of range, or
    // when the lookup finds no hiring day.
    if (eq != std::string::npos && parseInt(v.substr(0, eq), day) && day > 0 && day <= saved::kDays)
        row = hires::hiringDay(static_cast<int>(day));
    // The list for the error message is built from the same table that the check uses, so the two
    // cannot disagree.
    std::string choices;
    for (const hires::HiringDay& d : hires::hiringDays())
        for (std::string_view id : hires::hireable(d))
            choices += (choices.empty() ? "" : ", ") + std::to_string(d.day) + "=" + std::string(id);
    if (row) {
        const std::string name = v.substr(eq + 1);
        // The name must match exactly, capitals included. Repeated --hire options are all kept, in
        // the order given.
        for (std::string_view id : hires::hireable(*row))
            if (id == name) {
                out.emplace_back(row->day, name);
                return true;
            }
    }
    error = "--hire takes DAY=NAME, one of " + choices + "; found '" + v + "'";
    return false;
}

}  // namespace

// The number of days comes from saved::kDays, the same constant that limits --day, so the help
// follows when it changes. Options are matched in parseOptions, not here: a new one has to be
// added in both places.
std::string usageText() {
    const std::string days = std::to_string(saved::kDays);
    return "usage: twentydays [--headless] [options]\n"
           "       twentydays --check [--data DIR]\n"
           "       twentydays --report [--save DIR]\n"
           "       twentydays --report --from clickhouse URL [--report-out DIR]\n"
           "       twentydays --days\n"
           "\n"
           "  --headless            no window and no sound; frames as fast as possible\n"
           "  --data DIR            game content (default: the installed or source data/)\n"
           "  --save DIR            saved settings and analytics (default: XDG_DATA_HOME/twentydays)\n"
           "  --fresh               start from an empty store, like a new installation\n"
           "  --pref KEY=VALUE      write a saved key before the start (digits: an integer)\n"
           "  --start SCENE         Boot (default), MainMenu, GamePlay or Ending\n"
           "  --day N               with --start GamePlay: play day N (1-" +
           days +
           ")\n"
           "  --bot                 let the autoplay player play\n"
           "  --hire DAY=NAME       whom it hires on hiring day DAY (else a draw of the seed)\n"
           "  --script FILE         timed input actions\n"
           "  --seconds S           stop after S seconds of (simulated) real time\n"
           "  --until EV:NAME       stop after the first trace event that matches\n"
           "  --trace FILE          write the trace as JSON lines\n"
           "  --record FILE         (window) write the session as a script that --headless --script\n"
           "                        FILE replays frame for frame\n"
           "  --fps N               frames per second of the simulated clock (default 60)\n"
           "  --remote-config FILE  remote settings as JSON\n"
           "  --analytics-endpoint URL  send play statistics there (when the player shares them)\n"
           "  --remote-settings-url URL  fetch the remote settings from there at boot\n"
           "  --offline             the device has no internet connection\n"
           "  --ads MODE            fill (default), none, or a JSON file of the ad network's behaviour\n"
           "  --seed N              seed of every random choice\n"
           "  --screenshot FILE     (window) save a screenshot ...\n"
           "  --at SECONDS          ... at this time\n"
           "  --render-scale S      (window) draw the world at S (0.5 to 1) of the window's size;\n"
           "                        without it the size follows the frame rate, whole in screenshots\n"
           "  --verbose             print the debug log on stderr, each line after 'twentydays: log: '\n"
           "  --days                print the number of days (" +
           days +
           ") and exit\n"
           "  -V, --version         print the version and exit\n"
           "  -h, --help            print this help and exit\n"
           "\n"
           "An option's value follows it as the next word or after '=': --day 3 or --day=3.\n"
           "\n"
           "In the window:\n"
           "  mouse                 a finger: press, drag and release on buttons, the world and the stick\n"
           "  W A S D, arrow keys   walk; in menus, move the focus between buttons\n"
           "  Enter, Space          press the focused button, or the one that goes on\n"
           "  Escape                back in menus, pause in a day, close an ad once it can be closed\n"
           "  Tab, Shift+Tab        move the focus to the next or previous button\n"
           "  F11                   full screen on and off\n"
           "  Ctrl+plus, Ctrl+minus larger or smaller text (Ctrl+0: as shipped)\n"
           "  game controller       left stick or d-pad walks, A confirms, B goes back, Start pauses\n";
}

std::string badArgumentText(const std::string& error) {
    // The message quotes the argument: one with a newline or a terminal's control sequence
    // in it still makes one line that says only what it says.
    return "twentydays: " + oneLine(error) + " (try 'twentydays --help')\n";
}

std::string versionText() { return std::string("twentydays ") + TD_VERSION + "\n"; }

std::string daysText() { return std::to_string(saved::kDays) + "\n"; }

// Returns false with `error` set at the first fault, and `out` may then be half filled. Asking for
// help or the version does not end the reading, so a bad option after --help is still an error.
// argv[0], the program's name, is skipped.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    // Clears whatever the caller's value held, so nothing carries over from an earlier parse.
    out = Options{};
    bool saveGiven = false;
    for (int i = 1; i < argc; ++i) {
        // --option=value says the same as --option value.
        std::string arg = argv[i];
        std::optional<std::string> inlineValue;
        // Only words starting with "--" are split, and only at the first '='. "--pref=a=b" becomes
        // the option "--pref" with the value "a=b".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        // Runs after the split, so the branches below need to know the long form only.
        if (arg == "-V") arg = "--version";
        bool valueTaken = false;
        // Fetches the current option's value from after the '=' or from the next word, which it
        // consumes by moving `i`. It must be called once at most for each option: a second call
        // would take another word from the command line.
        auto value = [&](std::string& v) {
            valueTaken = true;
            if (inlineValue) {
                v = *inlineValue;
            } else if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            } else {
                // The next word is taken whatever it looks like, so "--seconds -1" brings "-1" to
                // the range check instead of treating it as an option.
                v = argv[++i];
            }
            if (v.empty()) {  // never a silent fall back to a default
                error = arg + " needs a value, found ''";
                return false;
            }
            return true;
        };
        // Holds values that need parsing first; options kept as plain text are written straight
        // into `out`.
        std::string v;
        if (arg == "--headless") {
            // Replaces only the window mode, so --check with --headless stays a check in either
            // order. Among the other mode options the last one given wins.
            if (out.mode == Options::Mode::Desktop) out.mode = Options::Mode::Headless;
        } else if (arg == "--check") {
            out.mode = Options::Mode::Check;
        } else if (arg == "--report") {
            out.mode = Options::Mode::Report;
        } else if (arg == "--help" || arg == "-h") {
            out.mode = Options::Mode::Help;
        } else if (arg == "--version") {
            out.mode = Options::Mode::Version;
        } else if (arg == "--days") {
            out.mode = Options::Mode::Days;
        } else if (arg == "--fresh") {
            out.fresh = true;
        } else if (arg == "--bot") {
            out.bot = true;
        } else if (arg == "--offline") {
            out.offline = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--data") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--save") {
            if (!value(out.saveDir)) return false;
            saveGiven = true;
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
            // A path that does not exist is no directory either, so a missing script passes this
            // test.
            if (std::error_code ec; fs::is_directory(out.script, ec)) {
                error = "--script takes a file, and '" + out.script + "' is a directory";
                return false;
            }
        } else if (arg == "--trace") {
            if (!value(out.trace)) return false;
        } else if (arg == "--record") {
            if (!value(out.record)) return false;
            // The file need not exist yet; only a directory is refused.
            if (std::error_code ec; fs::is_directory(out.record, ec)) {
                error = "--record takes a file, and '" + out.record + "' is a directory";
                return false;
            }
        } else if (arg == "--remote-config") {
            if (!value(out.remoteConfig)) return false;
        } else if (arg == "--from") {
            if (!value(v)) return false;
            // This option takes two words, and value() fetches only the first. The bound is tested
            // here because the address is read from argv directly.
            if (v != "clickhouse" || i + 1 >= argc) {
                error = "--from takes 'clickhouse URL', found '" + v + "'";
                return false;
            }
            out.reportFrom = argv[++i];
            if (!isSendableAddress(out.reportFrom)) {
                error = "--from clickhouse takes an https address (plain http only to this machine), found '" +
                        out.reportFrom + "'";
                return false;
            }
        } else if (arg == "--report-out") {
            if (!value(out.reportOut)) return false;
        } else if (arg == "--analytics-endpoint" || arg == "--remote-settings-url") {
            // Both options share one check, and the reference picks the field that is filled.
            std::string& url = arg == "--analytics-endpoint" ? out.analyticsEndpoint : out.remoteSettingsUrl;
            if (!value(url)) return false;
            if (!isSendableAddress(url)) {
                error = arg + " takes an https address (plain http only to this machine), found '" + url + "'";
                return false;
            }
        } else if (arg == "--ads") {
            if (!value(out.ads)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (arg == "--until") {
            if (!value(out.until)) return false;
            // There must be a colon with something before it, as in "step:LevelCompleteFunction".
            // value() has already refused an empty text, so front() has a character to read.
            if (out.until.find(':') == std::string::npos || out.until.front() == ':') {
                error = "--until takes EV:NAME, for example step:LevelCompleteFunction";
                return false;
            }
        } else if (arg == "--pref") {
            if (!value(v)) return false;
            const auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--pref takes KEY=VALUE, found '" + v + "'";
                return false;
            }
            // The first '=' ends the key: "a=b=c" saves "b=c" under "a". "a=" is accepted and
            // gives an empty value.
            out.prefs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--hire") {
            if (!value(v)) return false;
            if (!parseHire(v, out.hires, error)) return false;
        } else if (arg == "--start") {
            if (!value(out.start)) return false;
            if (out.start != "Boot" && out.start != "MainMenu" && out.start != "GamePlay" && out.start != "Ending") {
                error = "--start takes Boot, MainMenu, GamePlay or Ending, found '" + out.start + "'";
                return false;
            }
        } else if (arg == "--day") {
            long long n = 0;
            if (!value(v)) return false;
            // The number is compared as a long long, before it is narrowed to int.
            if (!parseInt(v, n) || n < 1 || n > saved::kDays) {
                error = "--day takes a day from 1 to " + std::to_string(saved::kDays) + ", found '" + v + "'";
                return false;
            }
            out.day = static_cast<int>(n);
        } else if (arg == "--seconds" || arg == "--at") {
            double s = 0;
            if (!value(v)) return false;
            // Written as !(s >= 0) so that a NaN would be refused as well, which s < 0 would let
            // through. The upper limit is a thousand million seconds.
            if (!parseDouble(v, s) || !(s >= 0.0) || s > 1e9) {
                error = arg + " takes a number of seconds, found '" + v + "'";
                return false;
            }
            (arg == "--seconds" ? out.seconds : out.screenshotAt) = s;
        } else if (arg == "--fps") {
            long long n = 0;
            if (!value(v)) return false;
            if (!parseInt(v, n) || n < 1 || n > 100000) {
                error = "--fps takes frames per second from 1 to 100000, found '" + v + "'";
                return false;
            }
            out.fps = static_cast<int>(n);
        } else if (arg == "--render-scale") {
            double s = 0;
            if (!value(v)) return false;
            if (!parseDouble(v, s) || !(s >= 0.5) || s > 1.0) {
                error = "--render-scale takes a share of the window from 0.5 to 1, found '" + v + "'";
                return false;
            }
            out.renderScale = static_cast<float>(s);
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // 18446744073709551615 is the largest 64-bit value; one more sets ERANGE and is
            // refused.
            if (!parseUnsigned64(v, out.seed)) {
                error = "--seed takes a whole number from 0 to 18446744073709551615, found '" + v + "'";
                return false;
            }
        } else {
            // Words without dashes end up here too, since no option takes loose arguments. Any
            // "=value" has already been cut from `arg`.
            error = "unknown option '" + arg + "'";
            return false;
        }
        // Catches a value given to a plain switch, such as "--bot=yes". It has to come after the
        // branches, because only a branch that takes a value calls value().
        if (inlineValue && !valueTaken) {
            error = arg + " takes no value, found '" + arg + "=" + *inlineValue + "'";
            return false;
        }
    }
    // Rules between two options wait until all words are read, so "--day 3 --start GamePlay" is as
    // good as the other way round.
    if (!out.record.empty() && out.mode == Options::Mode::Headless) {
        error = "--record records a session in the window, not with --headless";
        return false;
    }
    if (!out.reportFrom.empty() && out.mode != Options::Mode::Report) {
        error = "--from goes with --report";
        return false;
    }
    if (out.day && out.start != "GamePlay") {
        error = "--day goes with --start GamePlay";
        return false;
    }
    // The hires are choices for the autoplay player, so without it they are refused rather than
    // ignored.
    if (!out.hires.empty() && !out.bot) {
        error = "--hire goes with --bot";
        return false;
    }
    if (out.dataDir.empty()) out.dataDir = defaultDataDir();
    const bool needsData =
        out.mode == Options::Mode::Desktop || out.mode == Options::Mode::Headless || out.mode == Options::Mode::Check;
    // Reports, help, the version and the day count go on without a data folder; only the modes
    // listed above stop here.
    if (out.dataDir.empty() && needsData) {
        error = "the program's own folder cannot be told (/proc/self/exe), so its data is not found; give --data DIR";
        return false;
    }
    // Settings and saved data have separate default folders, each with its own XDG variable.
    if (!saveGiven) {
        out.saveDir = defaultSaveDir();
        out.configDir = defaultConfigDir();
        // This is no error: the run goes on, and the notice gives the full path so the player can
        // find the files.
        if (out.saveDir == kLastResortSaveDir)
            out.notice = "neither HOME nor XDG_DATA_HOME is set: saving in " +
                         fs::absolute(kLastResortSaveDir).lexically_normal().string() +
                         " (--save DIR chooses the folder)";
    } else {
        out.configDir = out.saveDir;  // one folder for everything the run keeps
    }
    return true;
}

// A folder counts as game data when it has "scenes" in it. For a program in /usr/bin the first
// place tried is /usr/share/twentydays, once the ".." is folded away. The result is empty when the
// program's folder is unknown, which parseOptions reports if the mode needs data.
std::string defaultDataDir() {
    if (const auto bin = programDirectory()) {
        // An installed tree (moved or not), then a build tree's link to the source data.
        for (const fs::path& candidate : {*bin / ".." / "share" / "twentydays", *bin / "data"})
            if (fs::exists(candidate / "scenes")) return candidate.lexically_normal().string();
        // Named, so that the fault says where the data was looked for.
        return (*bin / ".." / "share" / "twentydays").lexically_normal().string();
    }
    return {};
}

// With XDG_DATA_HOME set to "data", a relative path, the answer comes from HOME, for example
// /home/me/.local/share. An empty HOME counts as unset. An empty result means that neither
// variable helped, and the callers must test for it before adding a folder name.
std::string xdgBaseDirectory(const char* variable, const char* underHome) {
    // By the XDG base directory rules a relative path in these variables is invalid and ignored.
    if (const char* xdg = std::getenv(variable); xdg && fs::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / underHome).string();
    return {};
}

// The last resort is returned as it stands, without "twentydays" added, because parseOptions
// compares the result with that constant to decide on the notice.
std::string defaultSaveDir() {
    const std::string base = xdgBaseDirectory("XDG_DATA_HOME", ".local/share");
    return base.empty() ? kLastResortSaveDir : (fs::path(base) / "twentydays").string();
}

// Falls back to the same last resort as the save folder, so with no usable variable both kinds of
// file share one place.
std::string defaultConfigDir() {
    const std::string base = xdgBaseDirectory("XDG_CONFIG_HOME", ".config");
    return base.empty() ? kLastResortSaveDir : (fs::path(base) / "twentydays").string();
}

}  // namespace td
