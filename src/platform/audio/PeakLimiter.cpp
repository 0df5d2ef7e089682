#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace td {

PeakLimiter::PeakLimiter(int sampleRate, int channels, LimiterSettings settings)
    : settings_(settings),
      channels_(std::max(1, channels)),
      window_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(settings.lookaheadSeconds * sampleRate)))),
      releaseStep_(settings.releaseSeconds <= 0.0
                       ? 1.0f
                       : static_cast<float>(1.0 - std::exp(-1.0 / (settings.releaseSeconds * sampleRate)))),
      delay_((window_ - 1) * static_cast<std::size_t>(channels_), 0.0f),
      minFrames_(window_),
      minGains_(window_),
      held_(window_, 1.0f),
      heldSum_(static_cast<double>(window_)) {}

// The least gain that the last window_ frames need, kept as a queue of falling minima.
float PeakLimiter::windowMinimum(float needed) {
    auto back = [&] { return (minHead_ + minCount_ - 1) % window_; };
    while (minCount_ > 0 && minGains_[back()] >= needed) --minCount_;
    const std::size_t slot = (minHead_ + minCount_) % window_;
    minFrames_[slot] = frame_;
    minGains_[slot] = needed;
    ++minCount_;
    while (minFrames_[minHead_] + window_ <= frame_) minHead_ = (minHead_ + 1) % window_, --minCount_;
    return minGains_[minHead_];
}

float PeakLimiter::processFrame(float* frame) {
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    const float needed = peak > settings_.ceiling ? settings_.ceiling / peak : 1.0f;

    // Down at once to what the window needs, back up along the release curve. The curve is
    // kept as the gap below 1, which shrinks with full precision all the way (a gain just
    // under 1 could not take steps that small) and ends at exactly 1.
    releaseGap_ = std::max(1.0f - windowMinimum(needed), releaseGap_ * (1.0f - releaseStep_));
    if (releaseGap_ < 1e-6f) releaseGap_ = 0.0f;
    const float released = 1.0f - releaseGap_;

    const std::size_t slot = frame_ % window_;
    heldSum_ += static_cast<double>(released) - held_[slot];
    held_[slot] = released;
    if (slot == window_ - 1) {  // once a window, the sum afresh: no drift, and exactly 1 in quiet
        heldSum_ = 0.0;
        for (float g : held_) heldSum_ += g;
    }
    ++frame_;
    return std::min(1.0f, static_cast<float>(heldSum_ / static_cast<double>(window_)));
}

void PeakLimiter::process(float* samples, std::size_t frames) {
    const std::size_t delayFrames = window_ - 1;
    const float ceiling = settings_.ceiling;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels_);
        const float gain = processFrame(frame);
        if (delayFrames > 0) {
            float* late = delay_.data() + (frame_ % delayFrames) * static_cast<std::size_t>(channels_);
            for (int c = 0; c < channels_; ++c) std::swap(frame[c], late[c]);
        }
        for (int c = 0; c < channels_; ++c) {
            float y = frame[c] * gain;
            if (std::fabs(y) > ceiling) {
                if (std::fabs(y) > ceiling * 1.00001f) ++hardClamps_;
                y = std::copysign(ceiling, y);
            }
            frame[c] = y;
        }
        lastGain_ = gain;
    }
}

}  // namespace td
