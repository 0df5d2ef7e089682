#pragma once
// The controller of the main menu scene: the main panel, the language panel (once per run and
// on request), sound and music switches, the level selection with its locks and the rewarded
// opening of a locked day, settings, the exit dialog and the outward links. Everything that
// outlives the scene goes through the saved keys.
//
// Its steps are spread over three files: MainMenuController.cpp (start, level selection,
// locks), MenuLanguage.cpp (language choice and labels), MenuSettings.cpp (switches,
// settings, exit, links).
#include <string>

#include "game/state/BuildSettings.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

class Store;

class MainMenuController : public Component {
public:
    // --- run-only state ------------------------------------------------------------------
    static inline MainMenuController* instance = nullptr;
    static inline bool oneTimereview = false;  // the language panel was shown this run

    // --- bindings ----------------------------------------------------------------------------
    Ref<GameObject> mainMenu, startEnv, levelSelection, loadingPnl, mrecLoading, settingPnl, exitPanel, oneTimeLanguage;
    RefList<GameObject> levelLock;        // by level index; each lock is a child of its day's button
    RefList<GameObject> select_language;  // by language index
    Ref<Text> language, startInterview, setting, rateUs;
    Ref<AudioSource> audi, Bg;
    Clip btnSnd;
    Ref<Image> soundBtn, musicBtn;
    Ref<Image> statsBtn;  // the switch of sharing anonymous play statistics
    Sprite onSnd, offSnd;
    int soundIndex = 0, musicIndex = 0;

    void start() override;
    void onDestroy() override;

    // --- level selection (MainMenuController.cpp) ------------------------------------------
    void MainmenuPlay();
    void LevelSelect(int index);
    void Levelselectionplay();
    void LevelselectionBack();
    void WatchVideo(int index);
    void CompleteMethodUnlockLevel();
    void AfterVideoLock();
    void SetLock();
    void AdShow();
    void LoadOff();

    // --- language (MenuLanguage.cpp) ----------------------------------------------------
    void SelectLanguageStart();
    void SelectLanguage(int languageIndex);
    void LanguageSet(int ID);
    void ChangeLanguage();
    void RefreshText();

    // --- switches, settings, exit, links (MenuSettings.cpp) ------------------------------
    void SoundBtn();
    void MusicBtn();
    void SettingBtn();
    void CrossBtn();
    void ExitPanel();
    void ExitPanelNo();
    void ExitPanelYes();
    void RateUs();
    void Privacy();
    void Moregames();
    void instagram();
    void facebook();
    void youtube();
    void BtnSound();
    void StatsBtn();

private:
    Store* store() const;
    // A day is chosen once per visit of the menu: with the loading screen up, a second day
    // touched in the same frame (a second finger, a key with the mouse) is ignored.
    bool dayChosen() const { return loadingPnl && loadingPnl->activeSelf(); }
    // Opens day `index`'s lock: hides the lock and makes its parent button touchable.
    void openLock(int index);
    void openLink(const char* what, const std::string& address);
    // The statistics switch shows the player's choice (else the build's).
    void showStatsChoice();

    OutwardLinks links_;
    bool statsByDefault_ = false;
};

}  // namespace td
