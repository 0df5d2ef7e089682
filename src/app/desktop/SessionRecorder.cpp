/*
 * Writes a windowed run as timed script lines, in the order a replay has to read them. After
 * open() has written the header, each frame needs beforeEvents(), then the window's events, then
 * beforeFrame(): the first call notes how much input is already queued, and the second records
 * what lies past those counts. Timed lines go through line(), and the first failed write sets
 * failed_, which silences the rest until close() reports it.
 */
#include "app/desktop/SessionRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/runner/Options.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace td {

namespace {

// Enough digits that the number reads back as the very same double (or float).
std::string exact(double v) {
    // The longest %.17g result, such as -1.7976931348623157e+308, takes 24 characters and the
    // closing null, so it fits.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string exact(float v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string point(Vec2 p) { return exact(p.x) + " " + exact(p.y); }

const char* phaseName(Touch::Phase phase) {
    switch (phase) {
        case Touch::Phase::Began:
            return "began";
        case Touch::Phase::Moved:
            return "moved";
        case Touch::Phase::Ended:
            return "ended";
    }
    return "ended";
}

}  // namespace

// Options at their usual values are left out, but the seed is always written because the replay
// needs the same one. A fresh run on day 3 with seed 7 gives "twentydays --headless --script FILE
// --fresh --day 3 --seed 7".
std::string SessionRecorder::replayCommand(const Options& o) {
    std::string command = "twentydays --headless --script FILE";
    if (o.fresh) command += " --fresh";
    for (const auto& [key, value] : o.prefs) command += " --pref " + key + "=" + value;
    if (o.start != "Boot") command += " --start " + o.start;
    if (o.day) command += " --day " + std::to_string(*o.day);
    if (o.bot) command += " --bot";
    if (!o.remoteConfig.empty()) command += " --remote-config " + o.remoteConfig;
    if (o.offline) command += " --offline";
    if (o.ads != "fill") command += " --ads " + o.ads;
    return command + " --seed " + std::to_string(o.seed);
}

bool SessionRecorder::open(const Options& options, const std::string& adCloser, std::string& error) {
    path_ = options.record;
    if (!file_.open(path_)) {
        error = "cannot write the recording " + path_ + ": " + std::strerror(errno);
        return false;
    }
    std::string version = versionText();
    version.pop_back();  // its line's end
    // A header that cannot be written does not make open() fail; it is remembered here and told by
    // close().
    failed_ = !file_.append("# A session of " + version +
                            ", recorded in the window, frame by frame.\n# Replay: " + replayCommand(options) +
                            (options.fresh ? "" : " --save DIR (a copy of the saved game it began from)") + "\n" +
                            "0.0000 ads " + adCloser + "\n");
    return true;
}

void SessionRecorder::line(Engine& engine, const std::string& action) {
    char time[32];
    std::snprintf(time, sizeof time, "%.4f ", engine.clock().realTime);
    if (!failed_) failed_ = !file_.append(time + action + "\n");
}

void SessionRecorder::beforeEvents(Engine& engine) {
    // With two touches queued here and three more added by the events, beforeFrame() writes those
    // at indexes 2 to 4. Both lists may only grow between the two calls.
    touchesBefore_ = engine.input().touches().size();
    tapsBefore_ = engine.ui().pendingTaps().size();
    // screen_ starts at -1, a size no window has, so the first frame records its size too.
    if (const Vec2 screen = engine.input().screenSize; screen != screen_) {
        screen_ = screen;
        line(engine, "screen " + point(screen));
    }
}

void SessionRecorder::adClosed(Engine& engine) { line(engine, "adclose"); }

void SessionRecorder::beforeFrame(Engine& engine, Vec2 stick, double seconds) {
    const auto& touches = engine.input().touches();
    for (std::size_t i = touchesBefore_; i < touches.size(); ++i)
        line(engine, "touch " + std::to_string(touches[i].id) + " " + phaseName(touches[i].phase) + " " +
                         point(touches[i].position));
    const auto& taps = engine.ui().pendingTaps();
    for (std::size_t i = tapsBefore_; i < taps.size(); ++i) line(engine, "tapat " + point(taps[i]));
    // Written on change only; a stick at rest from the start gives no line, since stick_ begins at
    // zero.
    if (stick != stick_) {
        stick_ = stick;
        line(engine, "stick " + point(stick));
    }
    // The frame line comes last, after the input that belongs to it.
    line(engine, "frame " + exact(seconds));
    if (!failed_) failed_ = !file_.flushIfDue();
}

bool SessionRecorder::close(std::string& error) {
    // Closed even after an earlier failure, and before the test, so that a failure while closing
    // counts as well.
    const bool closed = file_.close();
    if (failed_ || !closed) {
        error = "cannot write the recording " + path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace td
