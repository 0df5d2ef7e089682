#pragma once
// Short messages: traced as `toast` events; the window draws the current one and fades it
// out by the seconds it has left.
#include <algorithm>
#include <string>

#include "platform/Clock.h"
#include "platform/ShortMessages.h"
#include "platform/Trace.h"

namespace td {

class ShortMessageService final : public ShortMessages {
public:
    ShortMessageService(Trace& trace, const Clock& clock) : trace_(trace), clock_(clock) {}

    void show(std::string_view text, double seconds) override {
        trace_.event("toast").str("text", text).num("seconds", seconds);
        text_ = text;
        until_ = clock_.realTime + (seconds > 0.0 ? seconds : 0.0);
    }
    // The message on screen now, or "" (real time: a toast stays up while the game is paused).
    std::string current() const { return secondsLeft() > 0.0 ? text_ : std::string(); }
    // Real seconds the current message stays up, 0 when there is none.
    double secondsLeft() const { return std::max(0.0, until_ - clock_.realTime); }

private:
    Trace& trace_;
    const Clock& clock_;
    std::string text_;
    double until_ = 0.0;
};

}  // namespace td
