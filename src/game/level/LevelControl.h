#pragma once
// The level director: the one controller of the gameplay scene. It activates the day's root,
// runs the day's setup, the ad-break timer, the pause menu, completion and the next day, and
// every step of the twenty day scripts. Its bindings and steps are spread over one file per
// family of days (LevelControlCore.cpp, Day1.cpp, ...); each file registers its own rows of
// the field and step tables with TD_COMPONENT_PART.
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

class LevelControl : public Component {
public:
    static constexpr int kDays = 20;

    // --- run-only state ------------------------------------------------------------------
    static inline LevelControl* instance = nullptr;
    static inline bool Adbreakcheck = false;  // set once the day is complete

    // --- core bindings ---------------------------------------------------------------------
    RefList<GameObject> levels;  // the day roots, by level index
    Ref<Text> lvlTxt;
    Ref<GameObject> pauseBtn;
    Ref<GameObject> pausepanel;
    Ref<Image> soundBtn, musicBtn;
    Sprite onSnd, offSnd;
    int soundIndex = 0, musicIndex = 0;
    Ref<AudioSource> bgAudi;
    Ref<GameObject> adbreak;
    Ref<GameObject> LevelComplete;
    Ref<Text> lvlcompday, lvlcompinterview;
    std::vector<int> noOfinterview;
    Ref<GameObject> fadeIn, bgTxt, day1txt, congratspanelCandidate;
    Ref<AudioSource> voices;
    Clip doorClose;
    Ref<Material> hr;
    Ref<GameObject> laptopAds, camCandidate, bosslaptopHire, bosssitting, lvl3Laptop, lvl4Laptop, lvl5Laptop,
        lvl6Laptop, lvl7Laptop, bosssitting14, camCandidate14, lvl17Laptop, lvl18Laptop;
    // Shared by the days.
    Ref<GameObject> player;
    Ref<GameObject> walkPlayerControl, aim, joystick;

    // --- core run-time fields --------------------------------------------------------------
    bool adShowOneTime = false;
    float valueGet = 30.0f;

    // --- core steps -----------------------------------------------------------------------
    void start() override;
    void onDestroy() override;
    void ValueGet();
    void TimerStart();
    void AdBreakStart();
    void AdCall();
    // Level3Working ... Level20Working: the setup step of a day, from its row of the table.
    void LevelWorking(int levelIndex);
    void PauseBtn();
    void ResumeBtn();
    void HomeBtn();
    void RestartBtn();
    void SoundBtn();
    void MusicBtn();
    void NextLevel();
    void RateUs();
    void TimeScaleIncrease();
    void TimeScaleReturn();
    void FadeFunction();
    void FadeFunctionCG();
    void FadeFunctionQA();
    void FadeFalse();
    void LevelCompleteFunction();
    void DoorSound();
    void CompleteMethodUnlockLevel();

    // --- day 1: bindings -------------------------------------------------------------------
    Ref<GameObject> mainTalk, talkDialog, Level1origCam, designRef, bossRef, desinerPos, bossPosition;
    std::vector<std::string> level1Conversation;
    std::vector<Clip> level1ConversationClip;
    std::vector<std::string> level1EndConvo;
    std::vector<Clip> level1EndConvoClip;
    Ref<AudioSource> convesationSource;
    Ref<GameObject> boss, designer;
    Ref<GameObject> bossCam;
    RefList<GameObject> deptCam;
    RefList<GameObject> pathsall;
    Ref<GameObject> talkDialogSeperate, secondtxtType, skipBtn, congratulation, level1data, bosstrigger;
    Ref<GameObject> door1, door2, door3;
    Ref<GameObject> bossSitView, bossbackView, bossOnchair, postbtn, adsPosted;

    // --- day 1: run-time fields (0 / false when the day starts) ----------------------------
    int indexchat = 0;   // opening line counter; every dialogue line start advances it
    int camIndex = 0;    // tour stop counter
    int camIndex1 = 0;   // closing line counter; every generic and closing line end advances it
    bool deptCamTrue = false;
    // The introduction was skipped: the guides may still be on their way to a stop, and their
    // arrival must not start the tour again behind the congratulation panel.
    bool level1Skipped = false;

    // --- day 1: steps ----------------------------------------------------------------------
    void Level1Working();
    void skipTrue();
    void ConvoEnd();
    void CamOnFront();
    void DepartmentWiseCamOn();
    void SecondConvo();
    void MoveToSecondDepartment();
    void EndConvo();
    void Congratstext();
    void SkipLevel1();
    void WatchVideo();
    void Level1ConrolActive();
    void Level1ConrolDisActive();
    void BackView();
    void PostAdButton();
    void Day1Completed();

    // --- helpers the day files share ------------------------------------------------------
    // Sets an animation flag on a character binding (warns once when it has no Animator).
    void animBool(const Ref<GameObject>& who, const char* flag, bool value);
    void animPlay(const Ref<GameObject>& who, const char* state);
    // Walking controls on or off together.
    void walkingControls(bool on);
    // Puts the player at a start marker: its position, then its rotation.
    void placePlayerAt(const Ref<GameObject>& marker);
    int levelNo() const;  // the saved level index, clamped to 0-19

private:
    // What every closing fade does: the overlay on, off again, then the level-complete panel.
    void fadeToLevelComplete();
};

}  // namespace td
