#pragma once
// Whether a frame must be drawn, and how long a window with nothing new to show sleeps. An
// unchanging menu, a paused day or a panel waiting for a tap shows the same picture frame after
// frame: drawing it again only keeps the processor busy and the battery draining. When in
// doubt the frame is drawn.
#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/Math.h"

namespace td {

// Everything outside the world that the picture depends on, compared between frames.
struct FrameLook {
    Vec2 size{0.0f};                // the drawable's pixels
    float textScale = 1.0f;         // the player's text size
    const void* pressed = nullptr;  // the button held down, shown pressed
    const void* focused = nullptr;  // the button the keys are on
    bool banner = false, bannerAtTop = false, mrec = false;
    int mrecPlace = 0;

    bool operator==(const FrameLook& o) const {
        return std::tie(size.x, size.y, textScale, pressed, focused, banner, bannerAtTop, mrec, mrecPlace) ==
               std::tie(o.size.x, o.size.y, o.textScale, o.pressed, o.focused, o.banner, o.bannerAtTop, o.mrec,
                        o.mrecPlace);
    }
};

// What the window knows of one frame, just run, before drawing it.
struct FrameSignals {
    bool firstFrame = false;   // nothing drawn yet
    bool alwaysDraw = false;   // a screenshot run, a script or the autoplay player at work
    bool events = false;       // input or the window system said something (a key, a resize, exposed)
    bool worldRan = false;     // the world ran its code or changed (Engine::activity)
    bool lastMoving = false;   // the picture last drawn moves on its own (Renderers::moving)
    bool lookChanged = false;  // a FrameLook differs from the last drawn one
};

inline bool needsRedraw(const FrameSignals& s) {
    return s.firstFrame || s.alwaysDraw || s.events || s.worldRan || s.lastMoving || s.lookChanged;
}

// How long a window that kept its picture sleeps, waiting for input: until the next scheduled
// step is due, and never longer than `longest`, the longest frame the game takes whole, so its
// clocks lose nothing and routines' waits, a sound's end and loads under way are seen in time.
inline double restingWait(std::optional<double> toNextStep, double longest) {
    return std::clamp(toNextStep.value_or(longest), 0.0, longest);
}

}  // namespace td
