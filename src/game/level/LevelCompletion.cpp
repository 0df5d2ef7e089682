// The end of a day: the closing fades, the level-complete panel with its progress record and
// analytics event, and the step to the next day.
#include <algorithm>
#include <string>

#include "game/ads/AdRequests.h"
#include "game/flow/EndingScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "game/state/SavedKeys.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"

namespace td {

namespace {
// Longer than `kFadeSeconds`: the overlay goes off at 1.5 s and the panel follows 1 s later, at
// 2.5 s.
constexpr double kPanelAfter = 2.5;
}  // namespace

void LevelControl::fadeToLevelComplete() {
    fadeThrough();
    schedule(&LevelControl::LevelCompleteFunction, kPanelAfter);
}

void LevelControl::FadeFunction() {
    activate((*this)[shared::congratspanelCandidate], false);
    fadeToLevelComplete();
    activate(day1txt, false);
    activate(bgTxt, false);
}

void LevelControl::FadeFunctionCG() { fadeToLevelComplete(); }

void LevelControl::FadeFunctionQA() { fadeToLevelComplete(); }

void LevelControl::FadeFalse() { activate(fadeIn, false); }

void LevelControl::LevelCompleteFunction() {
    // Set first because the ad timer keeps repeating: `AdBreakStart` and an already scheduled
    // `AdCall` both return early on it, until `start()` clears it for the next scene.
    Adbreakcheck = true;
    activate(LevelComplete, true);
    if (bound(bgAudi)) bgAudi->stop();
    if (!adShowOneTime) {
        ads::request(engine(), ads::kShowMrecBanner);
        adShowOneTime = true;
    }
    const int day = levelNo();
    if (bound(lvlcompday)) lvlcompday->setText(std::to_string(day + 1));
    if (bound(lvlcompinterview)) {
        if (day < static_cast<int>(noOfinterview.size()))
            lvlcompinterview->setText(std::to_string(noOfinterview[static_cast<std::size_t>(day)]));
        else
            engine().warnOnce(this, "noOfinterview has no entry for day " + std::to_string(day + 1));
    }
    // The event carries the zero-based index, so day 1 reports "Level_No0" while the panel shows
    // 1.
    if (auto* a = engine().services().get<Analytics>())
        a->progression(ProgressionStatus::Complete, "Level_Complete", "Level_No" + std::to_string(day));
    Store* store = engine().store();
    // Only finishing the furthest day unlocks another: index 4 with 4 unlocked stores 5, while
    // replaying index 2 changes nothing. A second call finds 4 < 5 and adds nothing.
    if (!saved::isTrue(store, saved::watchvideovalue) && levelNo() >= saved::read(store, saved::UnlockedLevel))
        saved::write(store, saved::UnlockedLevel, saved::read(store, saved::UnlockedLevel) + 1);
}

void LevelControl::NextLevel() {
    if (leavingTheScene()) return;
    ads::request(engine(), ads::kHideMrecBanner);
    Store* store = engine().store();
    int next = 0;
    if (!saved::isTrue(store, saved::watchvideovalue))
        next = levelNo() < kDays - 1 ? levelNo() + 1 : 0;
    else
        next = saved::clampTo(saved::levelNo, saved::read(store, saved::UnlockedLevel));  // 20 is no day: the last
    const bool theLastDayIsDone = levelNo() == kDays - 1;
    saved::write(store, saved::levelNo, next);
    if (!theLastDayIsDone) {
        engine().loadScene("GamePlay");
        ads::showInterstitial(engine(), false);
    } else {
        // After the last day the ending comes between the panel and the next day: it loads
        // the day stored here, with the interstitial on the way (EndingControl).
        engine().loadScene(std::string(ending::kScene));
    }
    saved::write(store, saved::watchvideovalue, "false");
}

}  // namespace td
