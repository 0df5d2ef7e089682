#pragma once
// The level director: the one controller of the gameplay scene. It activates the day's root,
// runs the day's setup, the ad-break timer, the pause menu, completion and the next day, and
// every step of the twenty day scripts.
//
// This header is the core and the table of contents. Each family of days keeps its bindings
// in a data-only struct of its own (Day1Bindings.h, ...), which the director derives from so
// the scene data and the trace keep the bindings' names; its per-day differences as rows of
// a table; and its script, written once over those rows, as functions of the director in
// one file named for the script's shape (Day1.cpp, ...). Each such file registers its rows
// of the field and step tables with TD_COMPONENT_PART; a step is named there and nowhere
// else, and code reaches it by its function: `lc.call(&day1::SkipLevel1)`,
// `lc.schedule(&LevelControl::FadeFalse, kFadeSeconds)`.
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/DialogueHost.h"
#include "game/level/BossInterviewBindings.h"
#include "game/level/Day1Bindings.h"
#include "game/level/Day3Bindings.h"
#include "game/level/DepartmentBriefingBindings.h"
#include "game/level/DepartmentInterviewBindings.h"
#include "game/level/OfficeDaysBindings.h"
#include "game/level/TeamDaysBindings.h"
#include "game/state/SavedKeys.h"
#include "game/world/TourGuides.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

class LevelControl : public Component, public DialogueHost, public TourGuideHost,
                     public Day1Bindings, public BossInterviewBindings, public DepartmentInterviewBindings,
                     public Day3Bindings, public DepartmentBriefingBindings, public TeamDaysBindings,
                     public OfficeDaysBindings {
public:
    static constexpr int kDays = saved::kDays;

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
    // The start marker several days place the player at after a talk with the boss.
    Ref<GameObject> playerPoslvl5;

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

    // --- helpers the day files share ------------------------------------------------------
    using Component::activate;
    using Component::bound;
    using Component::log;
    using Component::warnUnbound;
    // Sets an animation flag on a character binding (warns once when it has no Animator).
    void animBool(const Ref<GameObject>& who, const char* flag, bool value);
    void animPlay(const Ref<GameObject>& who, const char* state);
    // Walking controls on or off together.
    void walkingControls(bool on);
    // Puts the on-screen stick back to rest, so the character stops at once.
    void recenterJoystick();
    // Puts the player at a start marker: its position, then its rotation.
    void placePlayerAt(const Ref<GameObject>& marker);
    int levelNo() const;  // the saved level index, clamped to 0-19
    // The fade between two views: the overlay on now, off again after kFadeSeconds.
    static constexpr double kFadeSeconds = 1.5;
    void fadeThrough();
    // A caption over the view (`card`, on its backdrop `bgTxt`): the day's closing title.
    void showCaption(const Ref<GameObject>& card);
    void hideCaption(const Ref<GameObject>& card);  // the card and its backdrop
    // Lets a character walk `path` from its first waypoint: the path is assigned and the
    // walker restarted, so one re-pathed mid-walk starts the new path from the beginning.
    void walkPath(const Ref<GameObject>& who, GameObject* path);
    void walkPath(const Ref<GameObject>& who, const Ref<GameObject>& path);  // warns when unbound
    void walkOn(const Ref<GameObject>& who);  // the walker enabled on the path it has

    // --- what the folders below the director ask of it (LevelControlHosts.cpp) ---------------
    int& linesStarted() override;
    int& linesEnded() override;
    const Ref<AudioSource>& conversationSource() const override;
    DayOneConversation dayOneConversation() const override;
    void setTalking(const Ref<GameObject>& who, bool talking) override;
    void openingConversationEnded() override;
    void takeStep(std::string_view step) override;
    GameObject* guide(TourGuide who) const override;

private:
    bool dayIsScripted(std::string_view firstStep);
    // What every closing fade does: the overlay on, off again, then the level-complete panel.
    void fadeToLevelComplete();
};

// A director binding named in a row of a family's table: `lc.*binding` is the object.
using DayBinding = Ref<GameObject> LevelControl::*;

}  // namespace td
