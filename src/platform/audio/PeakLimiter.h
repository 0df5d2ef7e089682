#pragma once
// The last stage of the mix: a look-ahead peak limiter that keeps every sample within the
// ceiling without clipping it. It looks `lookahead` seconds ahead (the output is that much
// late), so the gain has already come down, smoothly, when a peak arrives, and lets it back
// up slowly afterwards, which keeps short peaks from pumping the level of what follows.
// Below the ceiling the signal passes untouched, only delayed.
//
// How it cannot overshoot: each frame needs at most the gain ceiling / peak. The gain applied
// to a frame is the average, over the look-ahead window, of gains that are each no greater
// than the least that any frame in their own window needs, and every window in that average
// contains the frame being output.
#include <cstddef>
#include <vector>

namespace td {

struct LimiterSettings {
    float ceiling = 0.891f;  // -1 dBFS: room for the converters that come after us
    double lookaheadSeconds = 0.005;
    double releaseSeconds = 0.25;
};

class PeakLimiter {
public:
    PeakLimiter(int sampleRate, int channels, LimiterSettings settings = {});

    // Limits `frames` interleaved frames in place.
    void process(float* samples, std::size_t frames);

    int latencyFrames() const { return static_cast<int>(window_) - 1; }
    const LimiterSettings& settings() const { return settings_; }
    // Samples that the gain curve left above the ceiling and a last hard clamp had to cut (it
    // should never happen; a count above zero is a fault of the curve).
    std::size_t hardClamps() const { return hardClamps_; }
    float gain() const { return lastGain_; }

private:
    float windowMinimum(float needed);
    float processFrame(float* frame);

    LimiterSettings settings_;
    int channels_;
    std::size_t window_;
    float releaseStep_;
    std::size_t frame_ = 0;  // frames seen so far

    std::vector<float> delay_;  // window_ frames of input, a ring
    // The falling-minimum queue of the needed gains in the window: frame numbers and gains.
    std::vector<std::size_t> minFrames_;
    std::vector<float> minGains_;
    std::size_t minHead_ = 0, minCount_ = 0;
    float releaseGap_ = 0.0f;  // 1 - the gain on its way back up
    std::vector<float> held_;  // the last window_ gains before averaging, a ring
    double heldSum_;
    float lastGain_ = 1.0f;
    std::size_t hardClamps_ = 0;
};

}  // namespace td
