#pragma once
// The level director: the one controller of the gameplay scene. It activates the day's root,
// runs the day's setup, the ad-break timer, the pause menu, completion and the next day, and
// every step of the twenty day scripts.
//
// This header is the core: the director's own bindings, steps and the helpers every day uses.
// A family of days is a header with its row struct and the timings its script runs by
// (BossInterviews.h, ...) and a file with its rows, written with designated fields, and its
// script written once over them (BossInterviews.cpp, ...). A row names its bindings
// (DayBinding.h: the name is the field the scene sets, and `lc[row.binding]` is the object)
// and registers its steps with DayScript (DayScript.h), which also writes what each step asks
// of the scene into the day's needs for `twentydays --check`. A step is named in its row and
// nowhere else; code reaches the director's own by its function:
// `lc.schedule(&LevelControl::FadeFalse, kFadeSeconds)`.
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/DialogueHost.h"
#include "game/level/DayBinding.h"
#include "game/state/SavedKeys.h"
#include "game/world/FadeVeil.h"
#include "game/world/TourGuides.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

struct FieldDef;

class LevelControl : public Component, public DialogueHost, public TourGuideHost {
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
    Ref<GameObject> fadeIn, bgTxt, day1txt;
    Ref<AudioSource> voices;
    Clip doorClose;
    Ref<Material> hr;
    // Shared by the days.
    Ref<GameObject> player;
    Ref<GameObject> walkPlayerControl, aim, joystick;
    // Day 20's seat at the HR desk, which no step of the day reaches: the scene leaves both
    // unbound, so they are no binding of the day's row.
    Ref<GameObject> hrOnchair20, postbtnhr20;

    // The bindings the days' rows name, by slot (DayBinding.h). An empty binding of a row
    // (a role the day does not have) reads as an unbound Ref.
    Ref<GameObject>& operator[](const Binding& b) { return b ? objectSlots_[b.slot()] : noObject_; }
    const Ref<GameObject>& operator[](const Binding& b) const { return b ? objectSlots_[b.slot()] : noObject_; }
    Ref<Material>& operator[](const SheetBinding& b) { return b ? materialSlots_[b.slot()] : noMaterial_; }
    // A row's object shown or hidden (nothing, with one warning, where the scene left it unbound).
    void show(const Binding& b, bool on) { activate((*this)[b], on); }
    template <class T>
    Ref<T>& slotRef(std::size_t slot) {
        if constexpr (std::is_same_v<T, Material>)
            return materialSlots_[slot];
        else
            return objectSlots_[slot];
    }

    // --- core run-time fields --------------------------------------------------------------
    bool adShowOneTime = false;
    // The department interview days count the review's touches (1, 2, 3, then back to 0) and
    // then the interviews' (1, 2, 3, and on); 0 when the day starts.
    int indexLvl4 = 0;
    float valueGet = 30.0f;

    // --- day 1's tour: its lines and their voices, its stops, its counters ------------------
    // Its objects are its row's bindings (Day1.h); its dialogue boxes read these.
    std::vector<std::string> level1Conversation;
    std::vector<Clip> level1ConversationClip;
    std::vector<std::string> level1EndConvo;
    std::vector<Clip> level1EndConvoClip;
    Ref<AudioSource> convesationSource;
    RefList<GameObject> deptCam;   // a camera at each stop
    RefList<GameObject> pathsall;  // the guides' leg to each stop
    // 0 / false when the day starts.
    int indexchat = 0;  // opening line counter; every dialogue line start advances it
    int camIndex = 0;   // tour stop counter
    int camIndex1 = 0;  // closing line counter; every generic and closing line end advances it
    bool deptCamTrue = false;
    // The introduction was skipped: the guides may still be on their way to a stop, and their
    // arrival must not start the tour again behind the congratulation panel.
    bool level1Skipped = false;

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
    // Whether a field is one of the director's own (registered with its core), which every
    // day may use.
    static bool isCoreField(const FieldDef& field);

    // --- helpers the day files share ------------------------------------------------------
    using Component::activate;
    using Component::bound;
    using Component::log;
    using Component::warnUnbound;
    // Sets an animation flag on a character binding (warns once when it has no Animator).
    void animBool(const Ref<GameObject>& who, const char* flag, bool value);
    void animPlay(const Ref<GameObject>& who, const char* state);
    // Walking controls on or off together. Handing control back also brings back the
    // player's own figure, which a seated stand-in may have hidden.
    void walkingControls(bool on);
    // Shows a stand-in of the HR manager (seated at a desk, before the boss) in the player's
    // place: one HR manager on screen, so the player's own figure is hidden until control
    // returns.
    void showStandIn(const Ref<GameObject>& standIn);
    // Puts the on-screen stick back to rest, so the character stops at once.
    void recenterJoystick();
    // Puts the player at a start marker: its position, then its rotation.
    void placePlayerAt(const Ref<GameObject>& marker);
    int levelNo() const;  // the saved level index, clamped to 0-19
    // The fade between two views: the overlay on now, off again after kFadeSeconds; a cut is
    // hidden at once and eases into the new view, a closing fade eases to black and back.
    static constexpr double kFadeSeconds = 1.5;
    void fadeThrough(FadeVeil::Kind kind = FadeVeil::Kind::Cut);
    // A caption over the view (`card`, on its backdrop `bgTxt`): the day's closing title.
    void showCaption(const Ref<GameObject>& card);
    void hideCaption(const Ref<GameObject>& card);  // the card and its backdrop
    // Lets a character walk `path` from its first waypoint: the path is assigned and the
    // walker restarted, so one re-pathed mid-walk starts the new path from the beginning.
    void walkPath(const Ref<GameObject>& who, GameObject* path);
    void walkPath(const Ref<GameObject>& who, const Ref<GameObject>& path);  // warns when unbound
    void walkOn(const Ref<GameObject>& who);                                 // the walker enabled on the path it has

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
    std::vector<Ref<GameObject>> objectSlots_ = std::vector<Ref<GameObject>>(objectSlotCount());
    std::vector<Ref<Material>> materialSlots_ = std::vector<Ref<Material>>(materialSlotCount());
    Ref<GameObject> noObject_;
    Ref<Material> noMaterial_;

    bool dayIsScripted(std::string_view firstStep);
    // The scene is already being left: a step that loads a scene (next, home, restart) is taken
    // once per load, so a second finger on Next in the same frame, or Home touched with it,
    // does nothing; nor does a pause, which would only carry its menu and medium rectangle
    // into the next scene.
    bool leavingTheScene() { return engine().sceneSwitchPending(); }
    // What every closing fade does: the overlay on, off again, then the level-complete panel.
    void fadeToLevelComplete();
};

}  // namespace td
