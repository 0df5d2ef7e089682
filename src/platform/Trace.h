#pragma once
// The trace: one JSON object per line, in the order things happened. Every event carries the
// frame, game time and real time. Tests read the same events from memory.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/TraceFile.h"

namespace td {

struct TraceEvent {
    std::int64_t frame = 0;
    double t = 0.0;
    double rt = 0.0;
    std::string ev;
    std::vector<std::pair<std::string, std::string>> fields;  // values as written (JSON text)

    // The value of a key without JSON quoting, or "" when absent.
    std::string get(std::string_view key) const;
    bool has(std::string_view key) const;
    // True when `ev` matches and any field's value equals `subject` (the --until rule).
    bool matches(std::string_view evName, std::string_view subject) const;
};

class Trace {
public:
    explicit Trace(const Clock& clock) : clock_(clock) {}
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool openFile(const std::string& path);  // false when it cannot be written, writeFault() saying why
    // Why a line could not be written to the file (the disk is full...), "" while all is well.
    // After a fault the file gets nothing more.
    const std::string& writeFault() const { return writeFault_; }
    void keepInMemory(bool on) { keep_ = on; }
    void setListener(std::function<void(const TraceEvent&)> listener) { listener_ = std::move(listener); }
    // Hands `watcher` the events of one kind only. Events of the other kinds are then not even
    // built when nothing else wants them: a run that waits for one event costs what tracing off
    // costs.
    void watchFor(std::string ev, std::function<void(const TraceEvent&)> watcher) {
        watchedEv_ = std::move(ev);
        watcher_ = std::move(watcher);
    }
    bool active() const { return file_.isOpen() || keep_ || static_cast<bool>(listener_); }
    // Lines reach the file in batches (see TraceFile): the engine offers one at the end of each
    // frame, and a caller about to look at writeFault() or to end the run writes what is left.
    void flushIfDue() { checked(file_.flushIfDue()); }
    void flush() { checked(file_.flush()); }

    const std::vector<TraceEvent>& events() const { return events_; }
    void clearMemory() { events_.clear(); }

    // Builds one event; it is written when the builder goes out of scope.
    class Event {
    public:
        Event(Trace* trace, std::string_view ev);
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        Event& str(std::string_view key, std::string_view value);
        Event& num(std::string_view key, double value);
        Event& integer(std::string_view key, long long value);
        Event& boolean(std::string_view key, bool value);
        Event& vec(std::string_view key, const float* values, int count);

    private:
        Trace* trace_;  // null when tracing is off: every call is then a no-op
        TraceEvent event_;
    };
    Event event(std::string_view ev) { return Event(active() || watched(ev) ? this : nullptr, ev); }

    static std::string quote(std::string_view text);  // JSON string literal

private:
    bool watched(std::string_view ev) const { return watcher_ && ev == watchedEv_; }
    void write(TraceEvent&& event);
    void checked(bool written);  // a failed write becomes the fault and closes the file

    const Clock& clock_;
    TraceFile file_;
    bool keep_ = false;
    std::function<void(const TraceEvent&)> listener_;
    std::string watchedEv_;
    std::function<void(const TraceEvent&)> watcher_;
    std::vector<TraceEvent> events_;
    std::string line_;
    std::string writeFault_;
};

}  // namespace td
