// The level director's pause menu, its sound and music switches, fast-forward and the link
// to the store page.
#include "game/flow/BuildSettings.h"
#include "game/flow/SavedKeys.h"
#include "game/level/LevelControl.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"

namespace td {

namespace {

// A switch keeps a three-step index: a touch turns it off (1), the next on again (2 -> 0).
// The music switch also stops and restarts the background music.
void advanceSwitch(LevelControl& lc, int& index, const Ref<Image>& image, AudioSource* music) {
    const int old = index;
    index = old + 1;
    if (old == 0) {
        if (music) music->stop();
        if (image) image->setSprite(lc.offSnd);
    }
    if (index == 2) {
        if (music) music->play();
        if (image) image->setSprite(lc.onSnd);
        index = 0;
    }
}

}  // namespace

void LevelControl::PauseBtn() {
    activate(pausepanel, true);
    if (bound(bgAudi)) bgAudi->stop();
    engine().setTimeScale(0.0);
    engine().callInstance("AdShowInterstitial", "Show_Interstitial", 1);
    if (auto* a = engine().services().get<Analytics>()) a->progression(ProgressionStatus::Start, "Pause_Clicked");
}

void LevelControl::ResumeBtn() {
    if (bound(bgAudi)) bgAudi->play();  // whatever the music switch shows
    engine().callInstance("AdsManager", "HideMrecBanner");
    engine().setTimeScale(1.0);
    activate(pausepanel, false);
}

void LevelControl::HomeBtn() {
    engine().callInstance("AdsManager", "HideMrecBanner");
    engine().setTimeScale(1.0);
    saved::write(engine().store(), saved::watchvideovalue, "false");
    engine().loadScene("MainMenu");
}

void LevelControl::RestartBtn() {
    engine().callInstance("AdsManager", "HideMrecBanner");
    engine().setTimeScale(1.0);
    engine().loadScene("GamePlay");  // the same day again: levelNo is unchanged
}

void LevelControl::SoundBtn() {
    if (!bound(soundBtn)) return;
    advanceSwitch(*this, soundIndex, soundBtn, nullptr);
}

void LevelControl::MusicBtn() {
    if (!bound(musicBtn)) return;
    advanceSwitch(*this, musicIndex, musicBtn, bound(bgAudi) ? bgAudi.get() : nullptr);
}

void LevelControl::TimeScaleIncrease() {
    engine().setTimeScale(3.0);
}

void LevelControl::TimeScaleReturn() {
    engine().setTimeScale(1.0);
}

void LevelControl::RateUs() {
    const std::string& store = buildSettings(engine()).links.store;
    if (isOpenableAddress(store))
        engine().openLink(store);
    else
        engine().warnOnce(this, "the store page is not an https address in the build settings; RateUs opens nothing");
}

}  // namespace td
