// When the window draws a frame and how long it sleeps when it keeps its picture.
#include "app/desktop/FrameRest.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST(FrameRest, DrawsWhenAnythingMayHaveChangedAndRestsOnlyWhenNothingDid) {
    struct Case {
        const char* what;
        FrameSignals signals;
        bool draw;
    };
    // Raises one signal and leaves the rest at their defaults, so each row built with it shows
    // that this signal alone is enough to force a draw.
    auto with = [](bool FrameSignals::*field) {
        FrameSignals s;
        s.*field = true;
        return s;
    };
    const Case cases[] = {
        {"nothing changed: an idle menu, a paused day, a panel waiting", FrameSignals{}, false},
        {"nothing drawn yet", with(&FrameSignals::firstFrame), true},
        {"a screenshot, a script or the autoplay player", with(&FrameSignals::alwaysDraw), true},
        {"a key, a click, a typed character, a resize or an exposed window", with(&FrameSignals::events), true},
        {"the world ran its code (a step, a routine, an update)", with(&FrameSignals::worldRan), true},
        {"the picture moves on its own (figures, the pointer, an ad's countdown)", with(&FrameSignals::lastMoving),
         true},
        {"the size, the text scale, the pressed or focused button or an ad changed", with(&FrameSignals::lookChanged),
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(needsRedraw(c.signals), c.draw) << c.what;
}

TEST(FrameRest, TheLookChangesWithEachOfWhatItHolds) {
    const FrameLook base;
    // Only the address of this int matters: it gives the pressed and focused fields a pointer that
    // differs from the one in the base look.
    int button = 0;
    // Each copy departs from the base in a single field, so a comparison that skipped a field
    // would fail on that field's entry. A new field needs its own entry and a larger array.
    FrameLook looks[7] = {base, base, base, base, base, base, base};
    looks[0].size = {800.0f, 600.0f};
    looks[1].textScale = 1.25f;
    looks[2].pressed = &button;
    looks[3].focused = &button;
    looks[4].banner = true;
    looks[5].mrec = true;
    looks[6].mrecPlace = 2;
    // Guards the loop below, which an equality that is always false would also pass.
    EXPECT_TRUE(base == FrameLook{});
    for (const FrameLook& look : looks) EXPECT_FALSE(look == base);
}

TEST(FrameRest, SleepsUntilTheNextStepAndNeverPastTheLongestWholeFrame) {
    struct Case {
        const char* what;
        // Empty means no step is scheduled and gives the longest wait; 0.0 means one is due now
        // and gives no wait.
        std::optional<double> toNextStep;
        double wait;
    };
    const double longest = 0.08;
    // The wait is held between zero and the longest: 0.03 passes unchanged, 5.0 is cut to 0.08 and
    // -0.5 is raised to 0.
    const Case cases[] = {
        {"no step waits", std::nullopt, longest}, {"a step due sooner", 0.03, 0.03}, {"a step due later", 5.0, longest},
        {"a step already due", 0.0, 0.0},         {"a step overdue", -0.5, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(restingWait(c.toNextStep, longest), c.wait) << c.what;
}

}  // namespace
}  // namespace td::test
