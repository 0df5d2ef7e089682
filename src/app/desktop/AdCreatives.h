#pragma once
// The simulated network's full-screen creatives: for each kind of full-screen ad its corner
// label, headline and the two colours of its backdrop. They are an advertiser's ads for its
// own game: none speaks to the player of this one (an app-open ad also greets a first-time
// player, so no "welcome back").
#include "app/desktop/AdOverlay.h"
#include "platform/Math.h"

namespace td {

struct AdCreative {
    AdOverlay::Fullscreen kind;
    const char* label;
    const char* headline;
    Vec4 top, bottom;
};

// The creative of a full-screen kind, or null for none.
const AdCreative* creativeFor(AdOverlay::Fullscreen kind);

}  // namespace td
