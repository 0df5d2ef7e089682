#pragma once
// What the menu asks of the long-lived ad objects (game/ads/AdRequests.h) and of analytics.
#include <string_view>

#include "game/ads/AdRequests.h"
#include "platform/Engine.h"

namespace td::menu {

using ads::request;
using ads::showInterstitial;

// A progression event with status start and one name.
void progressionStart(Engine& engine, std::string_view name);

}  // namespace td::menu
