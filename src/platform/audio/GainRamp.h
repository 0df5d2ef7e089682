#pragma once
// A gain that glides to its target sample by sample (a one-pole curve, falling and rising at
// rates of their own), so a change of level is never a step that clicks.
#include <cmath>

namespace td {

class GainRamp {
public:
    // `fallSeconds` / `riseSeconds`: the time to cover about two thirds of a move down / up.
    GainRamp(double sampleRate, double fallSeconds, double riseSeconds, float start = 1.0f)
        : fall_(coefficient(sampleRate, fallSeconds)),
          rise_(coefficient(sampleRate, riseSeconds)),
          value_(start),
          target_(start) {}

    void setTarget(float target) { target_ = target; }
    float target() const { return target_; }
    float value() const { return value_; }

    // The gain of the next sample.
    float next() {
        const float gap = target_ - value_;
        if (std::fabs(gap) < 1e-6f)
            value_ = target_;
        else
            value_ += gap * (gap < 0.0f ? fall_ : rise_);
        return value_;
    }

private:
    static float coefficient(double rate, double seconds) {
        return seconds <= 0.0 ? 1.0f : static_cast<float>(1.0 - std::exp(-1.0 / (seconds * rate)));
    }

    float fall_, rise_;
    float value_, target_;
};

}  // namespace td
