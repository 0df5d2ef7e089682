#pragma once
#include <vector>

#include "platform/Math.h"

namespace td {

// One touch (or mouse button) in screen pixels, origin at the top-left corner.
struct Touch {
    enum class Phase { Began, Moved, Ended };
    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0.0f};
    // Set by the UI before the game's update: the finger came down on a widget, so the
    // whole touch (down, moves, up) belongs to the UI and not to the world.
    bool overUi = false;
};

// What the player does this frame: touches, and the walking stick as a vector in the unit
// disc (x right, y forward/up on screen). Front-ends, scripts and the autoplay player write
// it before the frame; the game reads it.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    void addTouch(Touch t) { touches_.push_back(t); }
    void clearTouches() { touches_.clear(); }
    // The touches the world may act on (aiming, dragging the view): those not on the UI.
    const std::vector<Touch>& worldTouches() const {
        worldTouches_.clear();
        for (const Touch& t : touches_)
            if (!t.overUi) worldTouches_.push_back(t);
        return worldTouches_;
    }
    void markOverUi(std::size_t index, bool on) {
        if (index < touches_.size()) touches_[index].overUi = on;
    }

    // The stick: keys or a scripted hold set `external`; the on-screen stick sets `onScreen`
    // while a finger drags it. The on-screen one wins while held.
    Vec2 stick() const { return onScreenHeld_ ? onScreen_ : external_; }
    void setExternalStick(Vec2 v) { external_ = clampToDisc(v); }
    void setOnScreenStick(Vec2 v, bool held) {
        onScreen_ = clampToDisc(v);
        onScreenHeld_ = held;
    }
    // Back to rest, as when the game re-centres the joystick.
    void recenterStick() {
        external_ = Vec2{0.0f};
        onScreen_ = Vec2{0.0f};
        onScreenHeld_ = false;
        ++recenters_;
    }
    int recenterCount() const { return recenters_; }

    Vec2 screenSize{1280.0f, 720.0f};

private:
    static Vec2 clampToDisc(Vec2 v) {
        const float len = glm::length(v);
        return len > 1.0f ? v / len : v;
    }
    std::vector<Touch> touches_;
    mutable std::vector<Touch> worldTouches_;
    Vec2 external_{0.0f};
    Vec2 onScreen_{0.0f};
    bool onScreenHeld_ = false;
    int recenters_ = 0;
};

}  // namespace td
