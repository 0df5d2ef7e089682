// The output limiter: whatever comes in, nothing leaves above the ceiling, no sample has to be
// cut to get there, and what is quiet enough passes untouched (only delayed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/audio/PeakLimiter.h"

namespace td::test {
namespace {

constexpr int kRate = 22050;

std::vector<float> signal(double seconds, const std::function<float(std::size_t)>& at) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = at(i);
    return out;
}

float sine(std::size_t i, double hz, float amplitude) {
    return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
}

float peakOf(const std::vector<float>& v) {
    float p = 0.0f;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

struct LimitCase {
    const char* name;
    std::vector<float> input;
    bool passesUnchanged;  // quiet all through: the output is the input, delayed
};

TEST(PeakLimiter, NothingLeavesAboveTheCeilingAndQuietPassesUnchanged) {
    const std::vector<LimitCase> cases{
        {"silence", std::vector<float>(kRate, 0.0f), true},
        {"a sine at -12 dB", signal(1.0, [](std::size_t i) { return sine(i, 440.0, 0.25f); }), true},
        {"a sine just under the ceiling", signal(1.0, [](std::size_t i) { return sine(i, 220.0, 0.89f); }), true},
        {"a full-scale sine", signal(1.0, [](std::size_t i) { return sine(i, 440.0, 1.0f); }), false},
        // Two full-scale clips that overlap for half a second: the sum reaches 2.
        {"two overlapping full-scale clips",
         signal(1.5,
                [](std::size_t i) {
                    const double t = static_cast<double>(i) / kRate;
                    return (t < 1.0 ? sine(i, 300.0, 1.0f) : 0.0f) + (t >= 0.5 ? sine(i, 450.0, 1.0f) : 0.0f);
                }),
         false},
        {"a single spike in quiet", signal(1.0, [](std::size_t i) { return i == 5000 ? 4.0f : sine(i, 440.0, 0.1f); }),
         false},
        {"a square wave at twice full scale", signal(0.5, [](std::size_t i) { return (i / 50) % 2 ? 2.0f : -2.0f; }),
         false},
    };
    for (const LimitCase& c : cases) {
        PeakLimiter limiter(kRate, 1);
        const float ceiling = limiter.settings().ceiling;
        std::vector<float> out = c.input;
        // In blocks of an awkward size, as a sound card asks for them.
        for (std::size_t at = 0; at < out.size(); at += 333)
            limiter.process(out.data() + at, std::min<std::size_t>(333, out.size() - at));
        EXPECT_LE(peakOf(out), ceiling) << c.name;
        EXPECT_LT(peakOf(out), 1.0f) << c.name << ": never full scale";
        EXPECT_EQ(limiter.hardClamps(), 0u) << c.name << ": the gain curve alone kept the peaks in";
        const auto late = static_cast<std::size_t>(limiter.latencyFrames());
        ASSERT_GT(late, 0u);
        if (c.passesUnchanged) {
            for (std::size_t i = 0; i < late; ++i) ASSERT_EQ(out[i], 0.0f) << c.name << " at " << i;
            for (std::size_t i = late; i < out.size(); ++i)
                ASSERT_EQ(out[i], c.input[i - late]) << c.name << " at " << i;
        } else {
            EXPECT_GT(peakOf(out), 0.85f * ceiling) << c.name << ": loud stays loud, only brought under the ceiling";
        }
    }
}

// A spike brings the gain down for a moment, not the level of the quiet around it for long:
// well after it (look-ahead and release) the signal is back to what came in.
TEST(PeakLimiter, AfterAPeakTheGainComesBackSmoothly) {
    const std::size_t spike = 5000;
    const std::vector<float> in = signal(5.0, [&](std::size_t i) { return i == spike ? 4.0f : sine(i, 440.0, 0.1f); });
    PeakLimiter limiter(kRate, 1);
    std::vector<float> out = in;
    std::vector<float> gains;
    for (std::size_t at = 0; at < out.size(); ++at) {
        limiter.process(&out[at], 1);
        gains.push_back(limiter.gain());
    }
    const auto late = static_cast<std::size_t>(limiter.latencyFrames());
    float biggestStep = 0.0f;
    for (std::size_t i = 1; i < gains.size(); ++i)
        biggestStep = std::max(biggestStep, std::fabs(gains[i] - gains[i - 1]));
    // The gain falls 0.78 (to 0.22) over the look-ahead window of about 110 frames.
    EXPECT_LT(biggestStep, 0.02f) << "no step in the gain";
    EXPECT_LT(*std::min_element(gains.begin(), gains.end()), 0.3f) << "the spike was brought down";
    const std::size_t recovered = spike + late + static_cast<std::size_t>(4.0 * kRate);
    ASSERT_LT(recovered, out.size());
    const std::size_t halfBack = spike + late + static_cast<std::size_t>(0.3 * kRate);
    EXPECT_GT(gains[halfBack], 0.6f) << "most of the level is back within a third of a second";
    for (std::size_t i = recovered; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - late]) << "at " << i;
    for (std::size_t i = 0; i + late < spike - late; ++i)
        ASSERT_EQ(out[i + late], in[i]) << "before the spike, at " << i;
}

// Both channels of a stereo frame get the same gain: the picture does not lean to one side.
TEST(PeakLimiter, StereoChannelsShareOneGain) {
    std::vector<float> frames;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRate); ++i) {
        frames.push_back(sine(i, 330.0, 1.6f));  // left: too loud
        frames.push_back(sine(i, 330.0, 0.4f));  // right: quiet, the same tone
    }
    PeakLimiter limiter(kRate, 2);
    limiter.process(frames.data(), frames.size() / 2);
    EXPECT_EQ(limiter.hardClamps(), 0u);
    for (std::size_t f = kRate / 2; f < frames.size() / 2; ++f) {
        ASSERT_LE(std::fabs(frames[2 * f]), limiter.settings().ceiling);
        ASSERT_NEAR(frames[2 * f + 1] * 4.0f, frames[2 * f], 1e-5f) << "frame " << f;
    }
}

}  // namespace
}  // namespace td::test
