#pragma once
// Puts simulated ads on screen from scene data, for looking at the ad overlay without the
// ad network (test scenes and screenshots). `fullscreen` is interstitial, rewarded,
// rewardedInterstitial or appOpen; its countdown runs on real time, and the close button
// takes it away.
#include <string>

#include "platform/Component.h"

namespace td {

class AdPreview final : public Component {
public:
    std::string banner;  // "", "top" or "bottom"
    bool mrec = false;
    std::string fullscreen;  // "" for none
    float seconds = 5.0f;
    std::string toast;
    float toastSeconds = 3.0f;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    double shownAt_ = 0.0;
    bool closed_ = false;
};

}  // namespace td
