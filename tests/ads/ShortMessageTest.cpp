// The short message on screen: its text while it lasts and the real seconds it has left (the
// window fades it out by them).
#include <gtest/gtest.h>

#include <limits>

#include "platform/Clock.h"
#include "platform/Trace.h"
#include "services/ShortMessageService.h"

namespace td::test {
namespace {

// Puts a message on screen through the service, moves a hand-driven Clock and checks the text and
// the seconds left. The trace and the service share that one clock, so it must be built first and
// nothing runs out until advance() is called. A message whose time is up reads as empty text with
// 0 s left, never a negative number.
TEST(ShortMessage, TimeLeftRunsOutOnRealTime) {
    struct Case {
        double seconds;  // asked for
        double after;    // real seconds later
        double left;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At exactly 1.4 s the message is already gone. Zero, negative and NaN durations show nothing
    // at all.
    const Case cases[] = {
        {1.4, 0.0, 1.4, "Ads Not Available"},
        {1.4, 1.0, 0.4, "Ads Not Available"},
        {1.4, 1.4, 0.0, ""},
        {1.4, 5.0, 0.0, ""},
        {0.0, 0.0, 0.0, ""},
        {-3.0, 0.0, 0.0, ""},
        {nan, 0.0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.after) + " s later");
        Clock clock;
        Trace trace(clock);
        ShortMessageService messages(trace, clock);
        // The clock is moved off zero first, so the time left must count from show() and not from
        // the clock's start.
        clock.advance(10.0);
        messages.show("Ads Not Available", c.seconds);
        clock.advance(c.after);
        EXPECT_NEAR(messages.secondsLeft(), c.left, 1e-9);
        EXPECT_EQ(messages.current(), c.text);
    }
}

TEST(ShortMessage, ANewMessageReplacesTheOldOneAndItsTime) {
    Clock clock;
    Trace trace(clock);
    ShortMessageService messages(trace, clock);
    messages.show("first", 5.0);
    clock.advance(1.0);
    messages.show("second", 0.5);
    EXPECT_EQ(messages.current(), "second");
    EXPECT_NEAR(messages.secondsLeft(), 0.5, 1e-9);
    // At 1.6 s in all, the first message would still have had 3.4 s to go.
    clock.advance(0.6);
    EXPECT_EQ(messages.current(), "") << "the first message's longer time went with it";
}

TEST(ShortMessage, GamePausedTheToastStillRunsOut) {
    Clock clock;
    Trace trace(clock);
    ShortMessageService messages(trace, clock);
    clock.timeScale = 0.0;
    messages.show("paused", 1.0);
    clock.advance(0.75);
    EXPECT_NEAR(messages.secondsLeft(), 0.25, 1e-9);
}

}  // namespace
}  // namespace td::test
