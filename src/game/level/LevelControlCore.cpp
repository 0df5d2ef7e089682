// The level director's core: its registration, the start of the gameplay scene, and the
// per-day table of what the start does and what each day's setup step switches.
#include <array>
#include <string>

#include "game/ads/AdRequests.h"
#include "game/level/CastTheDay.h"
#include "game/level/Day1.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "game/state/SavedKeys.h"
#include "game/world/playercheck.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(LevelControl) {
    cls.field("levels", &LevelControl::levels)
        .field("lvlTxt", &LevelControl::lvlTxt)
        .field("pauseBtn", &LevelControl::pauseBtn)
        .field("pausepanel", &LevelControl::pausepanel)
        .field("soundBtn", &LevelControl::soundBtn)
        .field("musicBtn", &LevelControl::musicBtn)
        .field("onSnd", &LevelControl::onSnd)
        .field("offSnd", &LevelControl::offSnd)
        .field("soundIndex", &LevelControl::soundIndex)
        .field("musicIndex", &LevelControl::musicIndex)
        .field("bgAudi", &LevelControl::bgAudi)
        .field("adbreak", &LevelControl::adbreak)
        .field("LevelComplete", &LevelControl::LevelComplete)
        .field("lvlcompday", &LevelControl::lvlcompday)
        .field("lvlcompinterview", &LevelControl::lvlcompinterview)
        .field("noOfinterview", &LevelControl::noOfinterview)
        .field("fadeIn", &LevelControl::fadeIn)
        .field("bgTxt", &LevelControl::bgTxt)
        .field("day1txt", &LevelControl::day1txt)
        .field("voices", &LevelControl::voices)
        .field("doorClose", &LevelControl::doorClose)
        .field("hr", &LevelControl::hr)
        .field("player", &LevelControl::player)
        .field("walkPlayerControl", &LevelControl::walkPlayerControl)
        .field("aim", &LevelControl::aim)
        .field("joystick", &LevelControl::joystick);
    cls.step("ValueGet", &LevelControl::ValueGet)
        .step("TimerStart", &LevelControl::TimerStart)
        .step("AdBreakStart", &LevelControl::AdBreakStart)
        .step("AdCall", &LevelControl::AdCall)
        .step("PauseBtn", &LevelControl::PauseBtn)
        .step("ResumeBtn", &LevelControl::ResumeBtn)
        .step("HomeBtn", &LevelControl::HomeBtn)
        .step("RestartBtn", &LevelControl::RestartBtn)
        .step("SoundBtn", &LevelControl::SoundBtn)
        .step("MusicBtn", &LevelControl::MusicBtn)
        .step("NextLevel", &LevelControl::NextLevel)
        .step("RateUs", &LevelControl::RateUs)
        .step("TimeScaleIncrease", &LevelControl::TimeScaleIncrease)
        .step("TimeScaleReturn", &LevelControl::TimeScaleReturn)
        .step("FadeFunction", &LevelControl::FadeFunction)
        .step("FadeFunctionCG", &LevelControl::FadeFunctionCG)
        .step("FadeFunctionQA", &LevelControl::FadeFunctionQA)
        .step("FadeFalse", &LevelControl::FadeFalse)
        .step("LevelCompleteFunction", &LevelControl::LevelCompleteFunction)
        .step("DoorSound", &LevelControl::DoorSound)
        .step("CompleteMethodUnlockLevel", &LevelControl::CompleteMethodUnlockLevel);
}
TD_RUN_STATE(LevelControl, LevelControl::instance = nullptr, LevelControl::Adbreakcheck = false);

namespace {

// One row per level index: what the start does, and what the day's setup step switches.
struct DayRow {
    DayNumber day;
    const char* firstStep = nullptr;  // days 1 and 2: scheduled by name; else null
    double firstStepDelay = 0.0;
    std::array<Binding, 2> startOn{};  // activated by the start itself
    std::array<Binding, 2> setupOn{};  // days 3-20: activated by LevelNWorking ...
    Binding setupOff{};                // ... and deactivated by it
    // Days 3-20: the day's family registers its own LevelNWorking instead (day 14's is the
    // boss's interview days' setup, as day 2's).
    bool familySetup = false;
};

const DayRow kDayTable[LevelControl::kDays] = {
    {.day = 1, .firstStep = "Level1Working", .firstStepDelay = 1.0, .startOn = {"laptopAds"}},
    {.day = 2,
     .firstStep = "Level2Working",
     .firstStepDelay = 4.0,
     .startOn = {shared::camCandidate, hidden("bosslaptopHire")}},
    {.day = 3, .setupOn = {hidden(shared::bosssitting), hidden("lvl3Laptop")}},
    {.day = 4, .setupOn = {hidden("lvl4Laptop")}},
    {.day = 5, .setupOn = {hidden("lvl5Laptop")}},
    {.day = 6, .setupOn = {hidden("lvl6Laptop")}},
    {.day = 7, .setupOn = {hidden("lvl7Laptop")}},
    {.day = 8},
    {.day = 9},
    {.day = 10},
    {.day = 11},
    {.day = 12},
    {.day = 13},
    {.day = 14, .familySetup = true},
    {.day = 15},
    {.day = 16, .setupOn = {hidden("lvl5Laptop")}},  // day 5's laptop
    {.day = 17, .setupOn = {hidden("lvl17Laptop")}},
    {.day = 18, .setupOn = {hidden("lvl18Laptop")}},
    {.day = 19},
    {.day = 20, .setupOn = {hidden("lvl17Laptop")}},  // day 17's laptop
};
[[maybe_unused]] const bool kDayTableClosed = (closeDayRow(), true);

constexpr double kTimerStartAfter = 3.0;

std::string setupStepName(int levelIndex) { return "Level" + std::to_string(levelIndex + 1) + "Working"; }
std::string openingRoutineStep(int levelIndex) { return "Day" + std::to_string(levelIndex + 1) + "Start"; }

}  // namespace

// Level3Working ... Level20Working: one named step per row of the table.
TD_COMPONENT_PART(LevelControl, daySetups) {
    for (int i = 2; i < LevelControl::kDays; ++i) {
        if (kDayTable[i].familySetup)
            Registry::get().requireStep("LevelControl", setupStepName(i),
                                        "the day table (day " + std::to_string(i + 1) + ")");
        else
            cls.familyStep(setupStepName(i), [i](LevelControl& lc) { lc.LevelWorking(i); });
    }
}

// A day whose script is not written yet has no first step: its start says so once and the
// day stands still (the autoplay player then ends its run calmly).
bool LevelControl::dayIsScripted(std::string_view firstStep) {
    if (componentClass().step(firstStep)) return true;
    log("no script for this day yet: " + std::string(firstStep));
    return false;
}

void LevelControl::start() {
    instance = this;
    engine().setInstance("LevelControl", this);
    ads::request(engine(), ads::kShowBannerTop);
    // Before anything of the day is shown: it shows the player's own hires from the start.
    if (GameObject* day = levels.at(levelNo()))
        castTheDay(engine(), *day, hires::recastFor(engine().store(), levelNo() + 1));
    activate(levels.at(levelNo()), true, "levels");
    if (bound(lvlTxt)) lvlTxt->setText(std::to_string(levelNo() + 1));

    // Each index is tested against the saved key in turn; exactly one row matches.
    for (int i = 0; i < kDays; ++i) {
        if (levelNo() != i) continue;
        const DayRow& row = kDayTable[i];
        for (const Binding& b : row.startOn)
            if (b) activate((*this)[b], true);
        if (!row.firstStep)
            invoke(setupStepName(i));
        else if (dayIsScripted(row.firstStep))
            schedule(row.firstStep, row.firstStepDelay);
    }
    activate(pauseBtn, true);

    Adbreakcheck = false;
    playercheck::formIndex = 0;  // the hand-out zones count this scene's forms afresh
    call(&LevelControl::ValueGet);
    schedule(&LevelControl::TimerStart, kTimerStartAfter);
}

void LevelControl::onDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelControl::LevelWorking(int levelIndex) {
    if (levelIndex < 2 || levelIndex >= kDays) return;  // days 1 and 2 set themselves up
    const DayRow& row = kDayTable[levelIndex];
    for (const Binding& b : row.setupOn)
        if (b) activate((*this)[b], true);
    if (row.setupOff) activate((*this)[row.setupOff], false);
    fadeThrough();
    // The day's opening routine belongs to the day's own file.
    if (dayIsScripted(openingRoutineStep(levelIndex))) invoke(openingRoutineStep(levelIndex));
}

bool LevelControl::isCoreField(const FieldDef& field) {
    return std::string_view(field.place.file_name()) == std::source_location::current().file_name();
}

void LevelControl::DoorSound() {
    if (bound(voices)) voices->playOneShot(doorClose);
}

void LevelControl::CompleteMethodUnlockLevel() {
    call(&day1::SkipLevel1);  // the reward finishes the day exactly as day 1's skip does
}

}  // namespace td
