#include "game/menu/EndingReplay.h"

#include <string>

#include "game/ads/AdRequests.h"
#include "game/flow/EndingControl.h"
#include "game/flow/EndingScript.h"
#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(EndingReplay) {
    cls.field("endingBtn", &EndingReplay::endingBtn).step("WatchEnding", &EndingReplay::WatchEnding);
}

void EndingReplay::start() { activate(endingBtn, saved::read(engine().store(), saved::endingSeen) == 1); }

void EndingReplay::WatchEnding() {
    if (engine().sceneSwitchPending()) return;  // once per load
    EndingControl::openedFromTheMenu = true;
    // The menu's medium rectangle would stand over the ending's captions, as it would over a day.
    ads::request(engine(), ads::kHideMrecBanner);
    engine().loadScene(std::string(ending::kScene));
}

}  // namespace td
