#pragma once
// Where each piece of the ad overlay sits on a screen of `screen` pixels: the banner strip at
// the top or bottom, centred; the medium rectangle (300 x 250 at a 720-pixel height) at the
// position the network gave it, against that edge of the screen; the full-screen ad's close
// button in its top-right corner. Pure arithmetic, so the game's layouts can be tested
// against it without a window.
#include "app/desktop/AdOverlay.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace td {

struct AdLayout {
    Vec2 bannerMin, bannerMax;
    Vec2 mrecMin, mrecMax;
    Vec2 closeCentre;
    float closeRadius;
    float unit;  // screen pixels per reference pixel, as the game's canvases scale
};
AdLayout adLayout(const AdOverlay& ads, Vec2 screen);

}  // namespace td
