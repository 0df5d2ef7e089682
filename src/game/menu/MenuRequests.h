#pragma once
// What the menu asks of the long-lived ad objects and of analytics. The ad manager and the
// ad-break presenter are reached by their global instances and may be absent (a test scene,
// the menu started on its own): a missing one is a logged no-op.
#include <string_view>

#include "platform/Engine.h"

namespace td::menu {

inline void adsManager(Engine& engine, std::string_view request) { engine.callInstance("AdsManager", request); }

inline void showInterstitial(Engine& engine, bool mrec) {
    engine.callInstance("AdShowInterstitial", "Show_Interstitial", mrec ? 1 : 0);
}

// A progression event with status start and one name.
void progressionStart(Engine& engine, std::string_view name);

}  // namespace td::menu
