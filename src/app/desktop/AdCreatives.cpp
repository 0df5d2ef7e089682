/*
 * Looks up the wording and colours of a full-screen ad by its kind, in a fixed table searched from
 * the top.
 */
#include "app/desktop/AdCreatives.h"

#include <array>

namespace td {

namespace {

// The count is part of the type: a fifth row does not compile until 4 is raised.
constexpr std::array<AdCreative, 4> kCreatives{{
    {AdOverlay::Fullscreen::Interstitial,
     "Ad",
     "Try Pocket Farm today!",
     {0.98f, 0.6f, 0.3f, 1},
     {0.9f, 0.3f, 0.42f, 1}},
    {AdOverlay::Fullscreen::Rewarded,
     "Rewarded ad",
     "Watch to earn your reward",
     {0.33f, 0.6f, 0.95f, 1},
     {0.45f, 0.3f, 0.85f, 1}},
    {AdOverlay::Fullscreen::RewardedInterstitial,
     "Rewarded ad",
     "Your bonus is coming up",
     {0.3f, 0.75f, 0.65f, 1},
     {0.2f, 0.45f, 0.75f, 1}},
    {AdOverlay::Fullscreen::AppOpen,
     "Ad",
     "Pocket Farm: grow your own",
     {0.35f, 0.35f, 0.45f, 1},
     {0.15f, 0.15f, 0.22f, 1}},
}};

}  // namespace

// The pointer is into constant static storage, so it stays valid and is never freed; a kind
// without a row gives null.
const AdCreative* creativeFor(AdOverlay::Fullscreen kind) {
    for (const auto& c : kCreatives)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace td
