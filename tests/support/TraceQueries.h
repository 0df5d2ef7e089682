#pragma once
// The questions every test fixture asks of a run's trace, written once. A fixture derives from
// TraceQueries<Fixture> and gives `traceEvents()`, the events its engine kept in memory.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Trace.h"

namespace td::test {

template <class Self>
class TraceQueries {
public:
    // Events of a kind, optionally only those with some field equal to `subject`.
    std::vector<TraceEvent> events(const std::string& ev, const std::string& subject = "") const {
        std::vector<TraceEvent> out;
        for (const auto& e : all())
            if (e.matches(ev, subject)) out.push_back(e);
        return out;
    }
    // Events of a kind whose field `key` has `value`.
    std::vector<TraceEvent> where(const std::string& ev, const std::string& key, const std::string& value) const {
        std::vector<TraceEvent> out;
        for (const auto& e : all())
            if (e.ev == ev && e.get(key) == value) out.push_back(e);
        return out;
    }
    // Game times of the `step` events of one step.
    std::vector<double> stepTimes(const std::string& step) const {
        std::vector<double> out;
        for (const auto& e : all())
            if (e.ev == "step" && e.get("name") == step) out.push_back(e.t);
        return out;
    }
    // Game times at which a step was reached: its own `step` event, or, while the day's script
    // is not written yet, the director's word that it has none (at the day's start).
    std::vector<double> reached(const std::string& className, const std::string& step) const {
        std::vector<double> out;
        for (const auto& e : all())
            if ((e.ev == "step" && e.get("name") == step && e.get("comp") == className) ||
                (e.ev == "log" && e.get("text") == "no script for this day yet: " + step))
                out.push_back(e.t);
        return out;
    }
    // Times at which an object's own active flag was set to `on`.
    std::vector<double> activations(const std::string& obj, bool on = true) const {
        std::vector<double> out;
        for (const auto& e : where("active", "obj", obj))
            if (e.get("on") == (on ? "true" : "false")) out.push_back(e.t);
        return out;
    }
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& e : events("log")) out.push_back(e.get("text"));
        return out;
    }
    // The `ad` events of one op (and format, if given).
    std::vector<TraceEvent> ads(const std::string& op, const std::string& format = "") const {
        std::vector<TraceEvent> out;
        for (const auto& e : where("ad", "op", op))
            if (format.empty() || e.get("format") == format) out.push_back(e);
        return out;
    }
    // The last value written to a saved key; "" when never written.
    std::string lastPref(const std::string& key) const {
        std::string value;
        for (const auto& e : where("pref", "key", key)) value = e.get("value");
        return value;
    }

    // For waiting on a step frame by frame: looks only at the events after `scanned` (which
    // it advances), so a long wait does not read the whole trace again every frame.
    std::optional<double> stepSince(const std::string& step, std::size_t& scanned) const {
        const auto& events = all();
        for (; scanned < events.size(); ++scanned)
            if (events[scanned].ev == "step" && events[scanned].get("name") == step) return events[scanned++].t;
        return std::nullopt;
    }

private:
    const std::vector<TraceEvent>& all() const { return static_cast<const Self&>(*this).traceEvents(); }
};

inline double firstOr(const std::vector<double>& v, double fallback = -1.0) { return v.empty() ? fallback : v.front(); }

}  // namespace td::test
