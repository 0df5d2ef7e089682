/*
 * Turns script text into a list of timed actions, or stops at the first bad line with a message
 * giving file and line number. The loader reads the file and hands its text to the parser, which
 * splits each line into time, verb and arguments and checks them before storing the action. The
 * runner later indexes the arguments by verb without counting them, so a verb added there needs
 * its count and ranges checked here.
 */
#include "app/runner/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/ReadFile.h"

namespace td {

namespace {

// The whole word must be a number: "1.5s" leaves strtod's end pointer on the "s" and fails. The
// isfinite test turns away "inf", "nan" and overflows such as "1e999".
bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// Stream formatting keeps six significant digits and drops trailing zeros, so a message says "2.5"
// where std::to_string would give "2.500000".
std::string seconds(double t) {
    std::ostringstream s;
    s << t;
    return s.str();
}

// Every coordinate a recorded line gives is a finite number of pixels within this of the origin.
constexpr double kFarthestPixel = 1e6;

// Both bounds are inclusive. With no arguments from that index on it returns true, so callers test
// the count first.
bool numbers(const std::vector<std::string>& args, std::size_t from, double lo, double hi) {
    for (std::size_t i = from; i < args.size(); ++i) {
        double v = 0.0;
        if (!number(args[i], v) || v < lo || v > hi) return false;
    }
    return true;
}

// What is wrong with a line of a recorded session's verbs ("" when nothing), or that the verb
// is none of the script's.
std::string recordedActionFault(const ScriptAction& a) {
    const auto n = a.args.size();
    if (a.verb == "frame") {
        return n == 1 && numbers(a.args, 0, 0.0, 10.0) ? "" : "frame takes the frame's SECONDS (0 to 10)";
    } else if (a.verb == "screen") {
        return n == 2 && numbers(a.args, 0, 1.0, 65536.0) ? "" : "screen takes WIDTH HEIGHT in pixels (1 to 65536)";
    } else if (a.verb == "touch") {
        const bool phase = n == 4 && (a.args[1] == "began" || a.args[1] == "moved" || a.args[1] == "ended");
        // At most three characters, all digits, keeps the runner's std::stoi on this word from
        // throwing.
        const bool finger =
            n == 4 && a.args[0].size() <= 3 && a.args[0].find_first_not_of("0123456789") == std::string::npos;
        return phase && finger && numbers(a.args, 2, -kFarthestPixel, kFarthestPixel)
                   ? ""
                   : "touch takes FINGER (0 to 999) began|moved|ended X Y";
    } else if (a.verb == "tapat" || a.verb == "stick") {
        return n == 2 && numbers(a.args, 0, -kFarthestPixel, kFarthestPixel) ? "" : a.verb + " takes X Y";
    } else if (a.verb == "adclose") {
        return n == 0 ? "" : "adclose takes nothing";
    } else if (a.verb == "ads") {
        return n == 1 && (a.args[0] == "player" || a.args[0] == "scripted") ? "" : "ads takes player or scripted";
    }
    return "unknown action '" + a.verb +
           "' (tap, joystick, walkto, bot; a recorded session's frame, screen, touch, tapat, stick, adclose, ads)";
}

}  // namespace

// A single frame line is enough: the runner then takes the whole script frame by frame and no
// longer waits for the lines' times.
bool timedByFrames(const std::vector<ScriptAction>& script) {
    return std::any_of(script.begin(), script.end(), [](const ScriptAction& a) { return a.verb == "frame"; });
}

bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptAction>& out,
                 std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    double previous = 0.0;
    // Reads lineNo by reference, so the message names the line being parsed. On failure the
    // actions accepted before it stay in the output list.
    auto fail = [&](const std::string& message) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cuts at the first '#' wherever it stands, so a name holding one is cut short too. Blank
        // and comment lines are skipped but still counted.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string timeText;
        if (!(words >> timeText)) continue;
        ScriptAction action;
        action.line = lineNo;
        double t = 0.0;
        const bool relative = timeText[0] == '+';
        if (!number(relative ? timeText.substr(1) : timeText, t) || t < 0.0)
            return fail("expected a time in seconds (or +seconds), found '" + timeText + "'");
        // After a line at 0.5, "+2" gives 2.5. Equal times pass the check below, so several
        // actions can share one moment.
        action.time = relative ? previous + t : t;
        // Lines run in order: one timed before the line above would wait for it unsaid.
        if (action.time < previous)
            return fail("time " + timeText + " comes before the line above (at " + seconds(previous) +
                        " s); lines go in time order");
        if (!(words >> action.verb)) return fail("expected an action after the time");
        for (std::string w; words >> w;) action.args.push_back(w);
        const auto n = action.args.size();
        if (action.verb == "tap" || action.verb == "walkto") {
            if (n != 1) return fail(action.verb + " takes one name");
        } else if (action.verb == "joystick") {
            double x, y, s;
            if (n != 3 || !number(action.args[0], x) || !number(action.args[1], y) || !number(action.args[2], s) ||
                s < 0.0)
                return fail("joystick takes X Y SECONDS");
        } else if (action.verb == "bot") {
            if (n != 1 || (action.args[0] != "on" && action.args[0] != "off")) return fail("bot takes on or off");
        } else if (const std::string fault = recordedActionFault(action); !fault.empty()) {
            return fail(fault);
        }
        previous = action.time;
        out.push_back(std::move(action));
    }
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptAction>& out, std::string& error) {
    std::string text;
    if (!readRegularFile(path, kMaxScriptBytes, text, error)) {
        error = "cannot read script " + error;
        return false;
    }
    return parseScript(text, path, out, error);
}

}  // namespace td
