#pragma once
// What the screens ask of the two long-lived ad objects, by the names of their steps: the ad
// manager and the ad-break presenter are reached through their global instances and may be
// absent (a test scene, a screen started on its own), which is a logged no-op.
#include "platform/Engine.h"
#include "platform/NamedStep.h"

namespace td::ads {

inline const NamedStep kShowBannerTop{"AdsManager", "ShowBannerTop"};
inline const NamedStep kShowBannerBottom{"AdsManager", "ShowBannerBottom"};
inline const NamedStep kShowMrecBanner{"AdsManager", "ShowMrecBanner"};
inline const NamedStep kHideMrecBanner{"AdsManager", "HideMrecBanner"};
inline const NamedStep kShowAdIfReady{"AdsManager", "ShowAdIfReady"};
inline const NamedStep kShowRewardedAd{"AdsManager", "ShowRewardedAd"};
inline const NamedStep kShowInterstitial{"AdShowInterstitial", "Show_Interstitial"};

inline void request(Engine& engine, const NamedStep& step) { step.callOn(engine); }
// The ad-break panel, then an interstitial; with `mrec`, the medium rectangle with it.
inline void showInterstitial(Engine& engine, bool mrec) { kShowInterstitial.callOn(engine, mrec ? 1 : 0); }

}  // namespace td::ads
