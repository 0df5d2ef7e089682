#pragma once
// Timed input actions for headless runs and screenshots:
//
//     0.5  tap tapToContinueBtn      # a live button by object name, or by a step it calls
//     +2   joystick 0 1 1.5          # hold the stick forward for 1.5 s
//     +1   walkto bosstrigger        # steer the player to an object
//     12   bot on                    # hand over to the autoplay player
//
// TIME is in real seconds from the start, or +S after the previous line.
//
// A session recorded in the window (--record) is a script timed by its frames: each
// `frame SECONDS` line runs one frame of that length, with the lines above it (back to the
// previous frame line) as that frame's input; their TIME is the real time they were applied at,
// for the reader. Its input lines are what the window gave the game:
//
//     0.0000  ads player                # who closed full-screen ads: the player (adclose), or
//                                       # `scripted`, the run itself after their countdown
//     0.0000  screen 1280 720           # the size of the screen, in pixels, from now on
//     3.2167  touch 0 began 612 388     # a finger (the mouse is 0) down, moved or ended at X Y
//     3.2167  tapat 1180 64             # a key or the pad pressed the button under X Y
//     3.2167  stick 0 1                 # the walking keys or a pad's stick push it, from now on
//     3.2167  adclose                   # the player closed the full-screen ad
//     3.2167  frame 0.016712345678901   # then one frame of these seconds
#include <cstddef>
#include <string>
#include <vector>

namespace td {

// The largest script read: one typed by hand is a few hundred lines, a recorded session a line
// or a few a frame, about 2 KB a second of play: 64 MB hold some eight hours.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

struct ScriptAction {
    double time = 0.0;
    std::string verb;  // tap, joystick, walkto, bot; frame, screen, touch, tapat, stick, adclose, ads
    std::vector<std::string> args;
    int line = 0;
};

// Parses a script; on a fault returns false with "FILE:LINE: message".
bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptAction>& out,
                 std::string& error);
bool loadScript(const std::string& path, std::vector<ScriptAction>& out, std::string& error);
// Whether a script is timed by its frames (it has `frame` lines: a recorded session).
bool timedByFrames(const std::vector<ScriptAction>& script);

}  // namespace td
