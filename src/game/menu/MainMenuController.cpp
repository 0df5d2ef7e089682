/*
 * Runs the main menu from its first frame to the choice of a day, by switching panels and keeping
 * what must last in the saved store. The start step opens the locks and applies the saved
 * language; the play step then swaps the main panel for the level selection under a timed overlay.
 * Choosing a day records its index before the loading panel goes up, and that panel then blocks a
 * second choice. A rewarded video works through the store too: the day is saved before the ad is
 * requested and read back when its lock is opened.
 */
#include "game/menu/MainMenuController.h"

#include "game/menu/MenuRequests.h"
#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Store.h"

namespace td {

// Bindings and steps are registered under the quoted names, so renaming a member does not require
// a new name here. The language and settings steps are added by the component parts in
// MenuLanguage.cpp and MenuSettings.cpp.
TD_COMPONENT(MainMenuController) {
    cls.field("mainMenu", &MainMenuController::mainMenu)
        .field("startEnv", &MainMenuController::startEnv)
        .field("levelSelection", &MainMenuController::levelSelection)
        .field("levelLock", &MainMenuController::levelLock)
        .field("loadingPnl", &MainMenuController::loadingPnl)
        .field("mrecLoading", &MainMenuController::mrecLoading)
        .field("settingPnl", &MainMenuController::settingPnl)
        .field("exitPanel", &MainMenuController::exitPanel)
        .field("oneTimeLanguage", &MainMenuController::oneTimeLanguage)
        .field("select_language", &MainMenuController::select_language)
        .field("language", &MainMenuController::language)
        .field("startInterview", &MainMenuController::startInterview)
        .field("setting", &MainMenuController::setting)
        .field("rateUs", &MainMenuController::rateUs)
        .field("audi", &MainMenuController::audi)
        .field("btnSnd", &MainMenuController::btnSnd)
        .field("Bg", &MainMenuController::Bg)
        .field("soundBtn", &MainMenuController::soundBtn)
        .field("musicBtn", &MainMenuController::musicBtn)
        .field("onSnd", &MainMenuController::onSnd)
        .field("offSnd", &MainMenuController::offSnd)
        .field("soundIndex", &MainMenuController::soundIndex)
        .field("musicIndex", &MainMenuController::musicIndex)
        .step("MainmenuPlay", &MainMenuController::MainmenuPlay)
        .step("LevelSelect", &MainMenuController::LevelSelect)
        .step("Levelselectionplay", &MainMenuController::Levelselectionplay)
        .step("LevelselectionBack", &MainMenuController::LevelselectionBack)
        .step("WatchVideo", &MainMenuController::WatchVideo)
        .step("CompleteMethodUnlockLevel", &MainMenuController::CompleteMethodUnlockLevel)
        .step("AfterVideoLock", &MainMenuController::AfterVideoLock)
        .step("SetLock", &MainMenuController::SetLock)
        .step("AdShow", &MainMenuController::AdShow)
        .step("LoadOff", &MainMenuController::LoadOff);
}

// Both are statics and outlive the menu's scene objects, so they need a reset of their own.
TD_RUN_STATE(MainMenuController, MainMenuController::instance = nullptr; MainMenuController::oneTimereview = false);

namespace {

// Seconds after opening the level selection: the interstitial request, then the end of the
// loading overlay that covers the selection meanwhile.
constexpr double kAdShowDelay = 3.0;
// Must stay longer than kAdShowDelay: the overlay goes 4.5 - 3.0 = 1.5 seconds after the ad
// request.
constexpr double kLoadOffDelay = 4.5;

}  // namespace

// May return null, after a warning; a caller that reads a value to act on it checks first.
Store* MainMenuController::store() const {
    Store* s = engine().store();
    if (!s) engine().warnOnce(this, "MainMenuController: no saved settings store");
    return s;
}

void MainMenuController::start() {
    // The saved flag outlives the scene, so a "true" left by an earlier visit is cleared here.
    saved::write(store(), saved::watchvideovalue, "false");
    instance = this;
    engine().setInstance("MainMenuController", this);
    // The static flag survives a reload of the menu, so coming back from a day does not bring the
    // language panel up again.
    if (!oneTimereview) {
        activate(oneTimeLanguage, true);
        saved::write(store(), saved::onetimereview, 1);
        oneTimereview = true;
    }
    activate(mainMenu, true);
    call(&MainMenuController::SetLock);
    call(&MainMenuController::SelectLanguageStart);
    menu::request(engine(), ads::kShowBannerBottom);
    menu::request(engine(), ads::kShowMrecBanner);
    menu::progressionStart(engine(), "MM_Start");
    // Kept for MenuSettings.cpp, where the link buttons and the statistics switch read them.
    links_ = buildSettings(engine()).links;
    statsByDefault_ = buildSettings(engine()).analytics.shareStatsByDefault;
}

void MainMenuController::onDestroy() {
    // Another controller may have put itself here already; only the one still registered clears
    // the pointer.
    if (instance == this) instance = nullptr;
}

// Changes the scene only and saves nothing. Opening an already open lock is harmless, so SetLock
// can repeat it.
void MainMenuController::openLock(int index) {
    GameObject* lock = levelLock.at(index);
    if (!lock) {
        warnUnbound("levelLock");
        return;
    }
    lock->setActive(false);
    if (GameObject* dayButton = lock->parent())
        if (auto* button = dayButton->get<Button>()) button->setInteractable(true);
}

// Opens locks and never closes one. A saved 3 opens indices 0 to 3, the first four days; without a
// store the locks stay as they are.
void MainMenuController::SetLock() {
    Store* s = store();
    if (!s) return;
    // A record of exactly 20 (the last day was finished) is kept as the last day's index.
    if (saved::readAsStored(s, saved::UnlockedLevel) == saved::kDays)
        saved::write(s, saved::UnlockedLevel, saved::kDays - 1);
    // Read again on each pass, as the store is the only truth; never past the last day's lock,
    // and day 1 is always open whatever a damaged store says.
    for (int j = 0; j < saved::kDays && j <= saved::read(s, saved::UnlockedLevel); ++j) openLock(j);
}

void MainMenuController::MainmenuPlay() {
    activate(mrecLoading, true);
    schedule(&MainMenuController::LoadOff, kLoadOffDelay);
    schedule(&MainMenuController::AdShow, kAdShowDelay);
    activate(startEnv, false);
    activate(mainMenu, false);
    activate(levelSelection, true);
    menu::request(engine(), ads::kHideMrecBanner);
    menu::progressionStart(engine(), "LevelSelection_Start");
    call(&MainMenuController::BtnSound);
    call(&MainMenuController::SetLock);
}

void MainMenuController::AdShow() { menu::showInterstitial(engine(), false); }

void MainMenuController::LoadOff() { activate(mrecLoading, false); }

// The index must be saved before Levelselectionplay, which compares it with the day of the video.
// The guard comes first so that a late touch cannot overwrite the saved day.
void MainMenuController::LevelSelect(int index) {
    if (dayChosen()) return;
    saved::write(store(), saved::levelNo, index);
    call(&MainMenuController::BtnSound);
    call(&MainMenuController::Levelselectionplay);
}

void MainMenuController::Levelselectionplay() {
    if (dayChosen()) return;
    activate(levelSelection, false);
    // From here on dayChosen() is true, provided the panel is bound.
    activate(loadingPnl, true);
    call(&MainMenuController::BtnSound);
    Store* s = store();
    // With a video day of 5, choosing 3 clears the flag (3 < 5), while choosing 5 or above leaves
    // it as it was.
    if (s && saved::read(s, saved::levelNo) < saved::read(s, saved::videounlock))
        saved::write(s, saved::watchvideovalue, "false");
}

void MainMenuController::LevelselectionBack() {
    activate(startEnv, true);
    activate(mainMenu, true);
    activate(levelSelection, false);
    call(&MainMenuController::BtnSound);
    menu::request(engine(), ads::kShowMrecBanner);
    saved::write(store(), saved::watchvideovalue, "false");
    menu::showInterstitial(engine(), false);
}

// The day goes into the store before the ad is requested, because AfterVideoLock takes no argument
// and finds the day there.
void MainMenuController::WatchVideo(int index) {
    call(&MainMenuController::BtnSound);
    if (Store* s = store()) {
        saved::write(s, saved::videounlock, index);
        saved::write(s, saved::watchvideovalue, "true");
        saved::write(s, saved::rewardvideo, 2);  // the reward comes back to this menu
    }
    menu::request(engine(), ads::kShowRewardedAd);
}

void MainMenuController::CompleteMethodUnlockLevel() { call(&MainMenuController::AfterVideoLock); }

// Opens just the one lock and leaves UnlockedLevel unchanged, so the days between stay as they
// were.
void MainMenuController::AfterVideoLock() {
    if (Store* s = store()) openLock(saved::read(s, saved::videounlock));
}

}  // namespace td
