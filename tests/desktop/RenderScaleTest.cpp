// The world's render scale following the frames' real times.
#include <gtest/gtest.h>

#include "app/desktop/RenderScale.h"

namespace td::test {
namespace {

constexpr double kBudget = 1.0 / 60.0;

// Frames whose time is `fixed` plus `perPixel` times the share of the pixels drawn, as a
// software renderer's are, counted until the scale has had `seconds` of them.
float settle(RenderScale& scale, double fixed, double perPixel, double seconds = 10.0) {
    for (double t = 0.0; t < seconds;) {
        const double frame = fixed + perPixel * scale.scale() * scale.scale();
        t += frame;
        scale.record(frame);
    }
    return scale.scale();
}

TEST(RenderScale, StaysWholeWhileFramesFitAndFallsFarEnoughWhenTheyDoNot) {
    struct Case {
        const char* what;
        double fixed, perPixel;
        float least, most;  // the scale settled on
    };
    const Case cases[] = {
        {"frames well inside the budget", 0.004, 0.008, 1.0f, 1.0f},
        {"frames just inside it", 0.004, 0.0125, 1.0f, 1.0f},
        {"frames of twice the budget, most of it pixels", 0.004, 0.029, 0.6f, 0.7f},
        {"frames of 40 ms", 0.006, 0.034, 0.5f, 0.65f},
        {"frames that no scale can bring inside: the least", 0.02, 0.02, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        RenderScale scale(kBudget);
        const float settled = settle(scale, c.fixed, c.perPixel);
        EXPECT_GE(settled, c.least - 1e-6f) << c.what;
        EXPECT_LE(settled, c.most + 1e-6f) << c.what;
        if (settled > 0.5f + 1e-6f) {
            EXPECT_LE(c.fixed + c.perPixel * settled * settled, kBudget) << c.what << ": settled over the budget";
        }
    }
}

TEST(RenderScale, OnceSettledItKeepsItsScaleAndGrowsBackWhenTheLoadGoes) {
    RenderScale scale(kBudget);
    const float settled = settle(scale, 0.004, 0.029);
    ASSERT_LT(settled, 1.0f);
    // Ten seconds more of the same frames: not one change (no flicker between two sizes).
    int changes = 0;
    for (int i = 0; i < 600; ++i) {
        const float before = scale.scale();
        scale.record(0.004 + 0.029 * before * before);
        changes += scale.scale() != before;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(settle(scale, 0.003, 0.006), 1.0f) << "a lighter view draws the world whole again";
}

TEST(RenderScale, GrowsOnlyAfterASecondWithRoomAndAPinnedScaleNeverMoves) {
    RenderScale scale(kBudget);
    for (int i = 0; i < RenderScale::kFramesJudged; ++i) scale.record(0.030);
    const float lowered = scale.scale();
    EXPECT_LE(lowered, 1.0f - RenderScale::kStep + 1e-6f) << "one window over the budget lowers it at once";
    for (int i = 0; i < RenderScale::kFramesJudged * (RenderScale::kWindowsToGrow - 1); ++i) scale.record(0.002);
    EXPECT_FLOAT_EQ(scale.scale(), lowered) << "not yet: three windows of room";
    for (int i = 0; i < RenderScale::kFramesJudged; ++i) scale.record(0.002);
    EXPECT_NEAR(scale.scale(), lowered + RenderScale::kStep, 1e-6f);

    RenderScale pinned(kBudget, 0.75f, 0.75f);
    for (double frame : {0.002, 0.050, 0.002})
        for (int i = 0; i < 200; ++i) EXPECT_FLOAT_EQ(pinned.record(frame), 0.75f);
}

}  // namespace
}  // namespace td::test
