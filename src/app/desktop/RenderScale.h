#pragma once
// How large the 3D world is drawn, as a share of the window's width and height, following the
// frames' real times: a software renderer pays for the world by its pixels, so when frames
// run over the display's period the world is drawn smaller (and scaled up to the window),
// and when they have room to spare it grows back. The interface is always drawn at full size.
//
// Frames are judged a window of them at a time, by their median (one long frame, a scene
// being loaded, says nothing of the pixels). A window over the budget lowers the
// scale at once, by the share the pixel cost says (at least a step); growing takes several
// windows in a row with room for the next step, so a scale that only just fits is kept
// rather than tried again and again (the picture would flicker between two sizes).
#include <algorithm>
#include <array>
#include <cmath>

namespace td {

class RenderScale {
public:
    static constexpr float kStep = 0.05f;
    static constexpr int kFramesJudged = 15;   // a quarter of a second at 60 frames a second
    static constexpr int kWindowsToGrow = 4;   // a second with room to spare
    static constexpr double kGrowBelow = 0.8;  // of the budget, as the next step would take it

    // `budget`: the seconds a frame may take (the display's period); the scale stays within
    // [least, most]. least == most pins it.
    RenderScale(double budget, float least = 0.5f, float most = 1.0f)
        : budget_(budget), least_(least), most_(std::max(least, most)), scale_(most_) {}

    float scale() const { return scale_; }

    // Counts one frame's real time (seconds) at the current scale; the scale for the next.
    float record(double seconds) {
        window_[static_cast<std::size_t>(frames_)] = seconds;
        if (++frames_ < kFramesJudged) return scale_;
        frames_ = 0;
        std::nth_element(window_.begin(), window_.begin() + kFramesJudged / 2, window_.end());
        const double typical = window_[kFramesJudged / 2];
        if (typical > budget_) {
            // Pixels go with the square of the scale; what does not shrink makes this an
            // underestimate, which the next windows make up for.
            const double wanted = scale_ * std::sqrt(budget_ * 0.9 / typical);
            set(std::min(steps(wanted), scale_ - kStep));
            roomy_ = 0;
        } else if (scale_ < most_) {
            const double next = std::min(scale_ + kStep, most_);
            const double predicted = typical * (next / scale_) * (next / scale_);
            roomy_ = predicted < budget_ * kGrowBelow ? roomy_ + 1 : 0;
            if (roomy_ >= kWindowsToGrow) {
                set(static_cast<float>(next));
                roomy_ = 0;
            }
        }
        return scale_;
    }

private:
    static float steps(double scale) { return static_cast<float>(std::floor(scale / kStep + 1e-6) * kStep); }
    void set(float scale) { scale_ = std::clamp(scale, least_, most_); }

    double budget_;
    float least_, most_, scale_;
    std::array<double, kFramesJudged> window_{};
    int frames_ = 0, roomy_ = 0;
};

}  // namespace td
