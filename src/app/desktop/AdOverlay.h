#pragma once
// What the simulated ad network has on screen, drawn as a real ad SDK would place it over
// the game: a banner strip at the top or bottom, a medium rectangle, a full-screen ad
// (interstitial, rewarded, rewarded interstitial, app-open) with its countdown and close
// button, and the short message toast.
//
// The ad service fills this each frame; it is found with
// `engine().services().get<AdOverlay>()` (the desktop provides it). Tapping the close button
// calls `closeFullscreen`, and the ad service decides what follows.
#include <functional>
#include <string>

#include "platform/AdSdk.h"
#include "platform/Math.h"

namespace td {

class Batch2D;
class TextRenderer;

struct AdOverlay {
    enum class BannerPosition { Top, Bottom };
    enum class Fullscreen { None, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

    bool bannerVisible = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    bool mrecVisible = false;
    AdPosition mrecPosition = AdPosition::Centered;  // where the network placed it
    Fullscreen fullscreen = Fullscreen::None;
    double secondsLeft = 0.0;  // the countdown
    bool closable = false;     // the close button shows (a rewarded ad has it from the start)
    std::string toastText;
    double toastSecondsLeft = 0.0;
    std::function<void()> closeFullscreen;

    bool covering() const { return fullscreen != Fullscreen::None; }
};

// True when a tap at `point` hits the full-screen ad's close button (only while it shows).
bool adCloseHit(const AdOverlay& ads, Vec2 screen, Vec2 point);

void drawAdOverlay(const AdOverlay& ads, Vec2 screen, double realTime, Batch2D& batch, TextRenderer& text);

}  // namespace td
