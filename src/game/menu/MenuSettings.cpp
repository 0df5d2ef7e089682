// The menu's small dialogs and buttons: sound and music switches, the settings panel, the
// exit dialog, the outward links and the button sound.
#include "game/flow/SwitchIndex.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuRequests.h"
#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT_PART(MainMenuController, settings) {
    cls.step("SoundBtn", &MainMenuController::SoundBtn)
        .step("MusicBtn", &MainMenuController::MusicBtn)
        .step("SettingBtn", &MainMenuController::SettingBtn)
        .step("CrossBtn", &MainMenuController::CrossBtn)
        .step("ExitPanel", &MainMenuController::ExitPanel)
        .step("ExitPanelNo", &MainMenuController::ExitPanelNo)
        .step("ExitPanelYes", &MainMenuController::ExitPanelYes)
        .step("RateUs", &MainMenuController::RateUs)
        .step("Privacy", &MainMenuController::Privacy)
        .step("Moregames", &MainMenuController::Moregames)
        .step("instagram", &MainMenuController::instagram)
        .step("facebook", &MainMenuController::facebook)
        .step("youtube", &MainMenuController::youtube)
        .step("BtnSound", &MainMenuController::BtnSound)
        .field("statsBtn", &MainMenuController::statsBtn)
        .step("StatsBtn", &MainMenuController::StatsBtn);
}

void MainMenuController::SoundBtn() {
    call(&MainMenuController::BtnSound);
    // The sound switch only changes its image: the game mutes nothing by it.
    const SwitchTouch touch = advanceSwitch(soundIndex);
    // soundIndex has already advanced here, so the switch keeps its state even in a scene without
    // the button image.
    if (!bound(soundBtn)) return;
    if (touch.turnedOff) soundBtn->setSprite(offSnd);
    if (touch.turnedOn) soundBtn->setSprite(onSnd);
}

// Unlike the sound switch, this one acts on what is heard: it stops and starts Bg. The source and
// the button image are checked separately, so a missing image does not keep the music playing, and
// a missing source does not keep the image from changing.
void MainMenuController::MusicBtn() {
    call(&MainMenuController::BtnSound);
    const SwitchTouch touch = advanceSwitch(musicIndex);
    if (touch.turnedOff) {
        if (bound(Bg)) Bg->stop();
        if (bound(musicBtn)) musicBtn->setSprite(offSnd);
    }
    if (touch.turnedOn) {
        if (bound(Bg)) Bg->play();
        if (bound(musicBtn)) musicBtn->setSprite(onSnd);
    }
}

void MainMenuController::SettingBtn() {
    menu::request(engine(), ads::kShowMrecBanner);
    call(&MainMenuController::BtnSound);
    activate(settingPnl, true);
    showStatsChoice();
}

// Sharing play statistics is the player's choice, saved at once; turned off, nothing more
// leaves the device and what waited to be sent is dropped.
void MainMenuController::StatsBtn() {
    call(&MainMenuController::BtnSound);
    saved::write(store(), saved::sharestats, saved::sharesStats(store(), statsByDefault_) ? 0 : 1);
    showStatsChoice();
}

void MainMenuController::showStatsChoice() {
    if (bound(statsBtn)) statsBtn->setSprite(saved::sharesStats(store(), statsByDefault_) ? onSnd : offSnd);
}

void MainMenuController::CrossBtn() {
    call(&MainMenuController::BtnSound);
    activate(settingPnl, false);  // the medium rectangle stays
}

void MainMenuController::ExitPanel() {
    call(&MainMenuController::BtnSound);
    // The dialog is activated before the interstitial is requested, so its opening does not depend
    // on what becomes of the ad.
    activate(exitPanel, true);
    menu::showInterstitial(engine(), true);
}

void MainMenuController::ExitPanelNo() {
    call(&MainMenuController::BtnSound);
    activate(exitPanel, false);
}

void MainMenuController::ExitPanelYes() {
    call(&MainMenuController::BtnSound);
    engine().quit();
}

// The one way out for every link button. The click sounds whether or not the link opens. An
// address goes to the engine only if isOpenableAddress accepts it; otherwise the log names the
// link through `what` and leaves the address itself out. The social buttons pass `{}`, an empty
// string, which fails the length test (0 is not above 8) and so ends in the log line.
void MainMenuController::openLink(const char* what, const std::string& address) {
    call(&MainMenuController::BtnSound);
    if (isOpenableAddress(address))
        engine().openLink(address);
    else
        log(std::string("link not opened: ") + what + " has no https address in the build settings");
}

void MainMenuController::RateUs() { openLink("the store page", links_.store); }

void MainMenuController::Privacy() { openLink("the privacy page", links_.privacy); }

void MainMenuController::Moregames() { openLink("the list of games", links_.moregames); }

// The social pages have no address of their own: these buttons open nothing.
void MainMenuController::instagram() { openLink("instagram", {}); }

void MainMenuController::facebook() { openLink("facebook", {}); }

void MainMenuController::youtube() { openLink("youtube", {}); }

// Nearly every button handler of the menu comes through here, so an unbound `audi` makes the
// clicks silent without stopping the handlers.
void MainMenuController::BtnSound() {
    if (bound(audi)) audi->playOneShot(btnSnd);
}

}  // namespace td
