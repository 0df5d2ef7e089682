#pragma once
// Frames no faster than the display shows them. Where the driver honours vsync the swap
// already waits for the display and the pacer never does; where it does not (a virtual screen
// such as Xvfb, some drivers, vsync turned off) the game would otherwise draw flat out and keep
// several cores busy for frames nobody sees.
namespace td {

class FramePacer {
public:
    // `hz`: the display's refresh rate; 0 or less (unknown) counts as 60.
    explicit FramePacer(double hz) : period_(1.0 / (hz > 0.0 ? hz : 60.0)) {}

    // Seconds to wait after a frame that ended at `now` (a steady clock's seconds): until a
    // period after the last frame's slot. A frame that ran late is not caught up on: the
    // next one starts at once and the count goes on from there.
    double waitAfter(double now) {
        next_ = started_ ? next_ + period_ : now + period_;
        started_ = true;
        if (next_ < now) next_ = now;
        return next_ - now;
    }
    double period() const { return period_; }

private:
    double period_;
    double next_ = 0.0;
    bool started_ = false;
};

}  // namespace td
