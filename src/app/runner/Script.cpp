#include "app/runner/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/ReadFile.h"

namespace td {

namespace {

bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

std::string seconds(double t) {
    std::ostringstream s;
    s << t;
    return s.str();
}

}  // namespace

bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptAction>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    double previous = 0.0;
    auto fail = [&](const std::string& message) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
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
            if (n != 3 || !number(action.args[0], x) || !number(action.args[1], y) || !number(action.args[2], s) || s < 0.0)
                return fail("joystick takes X Y SECONDS");
        } else if (action.verb == "bot") {
            if (n != 1 || (action.args[0] != "on" && action.args[0] != "off")) return fail("bot takes on or off");
        } else {
            return fail("unknown action '" + action.verb + "' (tap, joystick, walkto, bot)");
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
