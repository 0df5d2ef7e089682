#pragma once
// Timed input actions for headless runs and screenshots:
//
//     0.5  tap tapToContinueBtn      # a live button by object name, or by a step it calls
//     +2   joystick 0 1 1.5          # hold the stick forward for 1.5 s
//     +1   walkto bosstrigger        # steer the player to an object
//     12   bot on                    # hand over to the autoplay player
//
// TIME is in real seconds from the start, or +S after the previous line.
#include <cstddef>
#include <string>
#include <vector>

namespace td {

// The largest script read: a script is typed by hand, a few hundred lines at most.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

struct ScriptAction {
    double time = 0.0;
    std::string verb;  // tap, joystick, walkto, bot
    std::vector<std::string> args;
    int line = 0;
};

// Parses a script; on a fault returns false with "FILE:LINE: message".
bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptAction>& out, std::string& error);
bool loadScript(const std::string& path, std::vector<ScriptAction>& out, std::string& error);

}  // namespace td
