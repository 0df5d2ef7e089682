// Pacing frames to the display where the swap does not wait for it.
#include <gtest/gtest.h>

#include "app/desktop/FramePacer.h"

namespace td::test {
namespace {

TEST(FramePacer, FastFramesWaitForTheirSlotAndLateOnesAreNotCaughtUp) {
    FramePacer pacer(50.0);  // a 20 ms period
    struct Frame {
        const char* what;
        double endsAt;  // seconds
        double wait;
    };
    const Frame frames[] = {
        {"the first frame, drawn in 5 ms", 0.005, 0.020},     {"the next, 2 ms after its slot began", 0.027, 0.018},
        {"one that ran 30 ms: late, no wait", 0.075, 0.0},    {"the count goes on from the late frame", 0.080, 0.015},
        {"a frame that took exactly its period", 0.115, 0.0},
    };
    for (const Frame& f : frames) EXPECT_NEAR(pacer.waitAfter(f.endsAt), f.wait, 1e-9) << f.what;
}

TEST(FramePacer, AnUnknownRateCountsAsSixtyFramesASecond) {
    for (double hz : {0.0, -1.0}) EXPECT_DOUBLE_EQ(FramePacer(hz).period(), 1.0 / 60.0) << hz;
    EXPECT_DOUBLE_EQ(FramePacer(144.0).period(), 1.0 / 144.0);
}

}  // namespace
}  // namespace td::test
