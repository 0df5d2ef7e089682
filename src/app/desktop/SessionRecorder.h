#pragma once
// --record FILE: the window's session as a script timed by its frames (Script.h), which
// `--headless --script FILE` with the same start options replays frame for frame to the same
// trace. It keeps what the window gave the game before each frame: the screen's size, the
// fingers' touches, the taps that keys and pads made, the walking stick, the ads the player
// closed, and the frame's length. What only the window sees (focus rings, text size, the
// world's drawn scale) changes nothing the game does and is left out.
//
// The file is written as the game's trace is (TraceFile.h): a session that ends in a crash
// keeps every frame up to it, which is what a bug report wants.
#include <cstddef>
#include <string>

#include "platform/Math.h"
#include "platform/TraceFile.h"

namespace td {

class Engine;
struct Options;

class SessionRecorder {
public:
    // Opens FILE and writes the header that names how to replay it; false with `error`.
    // `adCloser` is who closes full-screen ads in the run (Runner::adCloser).
    bool open(const Options& options, const std::string& adCloser, std::string& error);
    bool recording() const { return file_.isOpen(); }

    // Before the window hands its events to the game: what is queued already is not this
    // frame's, and the screen's size is noted when it changed.
    void beforeEvents(Engine& engine);
    // The player closed a full-screen ad.
    void adClosed(Engine& engine);
    // Just before the frame runs: the touches and taps the events made, the stick, the frame.
    void beforeFrame(Engine& engine, Vec2 stick, double seconds);
    // Writes the rest; false with `error` when the file could not be written.
    bool close(std::string& error);

    // The header's replay command for a run of these options.
    static std::string replayCommand(const Options& options);

private:
    void line(Engine& engine, const std::string& action);

    TraceFile file_;
    std::string path_;
    bool failed_ = false;
    std::size_t touchesBefore_ = 0, tapsBefore_ = 0;
    Vec2 screen_{-1.0f}, stick_{0.0f};
};

}  // namespace td
