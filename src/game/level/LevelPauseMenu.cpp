// The level director's pause menu, its sound and music switches, fast-forward and the link
// to the store page.
#include "game/ads/AdRequests.h"
#include "game/flow/SwitchIndex.h"
#include "game/level/LevelControl.h"
#include "game/state/BuildSettings.h"
#include "game/state/SavedKeys.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"

namespace td {

namespace {

// The switch's image follows its index; the music switch also stops and restarts the music.
void touchSwitch(LevelControl& lc, int& index, const Ref<Image>& image, AudioSource* music) {
    const SwitchTouch touch = advanceSwitch(index);
    if (touch.turnedOff) {
        if (music) music->stop();
        if (image) image->setSprite(lc.offSnd);
    }
    if (touch.turnedOn) {
        if (music) music->play();
        if (image) image->setSprite(lc.onSnd);
    }
}

}  // namespace

void LevelControl::PauseBtn() {
    if (leavingTheScene()) return;
    activate(pausepanel, true);
    if (bound(bgAudi)) bgAudi->stop();
    engine().setTimeScale(0.0);
    ads::showInterstitial(engine(), true);
    if (auto* a = engine().services().get<Analytics>()) a->progression(ProgressionStatus::Start, "Pause_Clicked");
}

void LevelControl::ResumeBtn() {
    if (bound(bgAudi)) bgAudi->play();  // whatever the music switch shows
    ads::request(engine(), ads::kHideMrecBanner);
    engine().setTimeScale(1.0);
    activate(pausepanel, false);
}

void LevelControl::HomeBtn() {
    if (leavingTheScene()) return;
    ads::request(engine(), ads::kHideMrecBanner);
    engine().setTimeScale(1.0);
    saved::write(engine().store(), saved::watchvideovalue, "false");
    engine().loadScene("MainMenu");
}

void LevelControl::RestartBtn() {
    if (leavingTheScene()) return;
    ads::request(engine(), ads::kHideMrecBanner);
    engine().setTimeScale(1.0);
    engine().loadScene("GamePlay");  // the same day again: levelNo is unchanged
}

void LevelControl::SoundBtn() {
    if (!bound(soundBtn)) return;
    touchSwitch(*this, soundIndex, soundBtn, nullptr);
}

void LevelControl::MusicBtn() {
    if (!bound(musicBtn)) return;
    touchSwitch(*this, musicIndex, musicBtn, bound(bgAudi) ? bgAudi.get() : nullptr);
}

void LevelControl::TimeScaleIncrease() { engine().setTimeScale(3.0); }

void LevelControl::TimeScaleReturn() { engine().setTimeScale(1.0); }

void LevelControl::RateUs() {
    const std::string& store = buildSettings(engine()).links.store;
    if (isOpenableAddress(store))
        engine().openLink(store);
    else
        engine().warnOnce(this, "the store page is not an https address in the build settings; RateUs opens nothing");
}

}  // namespace td
