// The level director's core: start, ad-break timer, closing fades, completion, next day.
// (Only the parts that day 1 needs; the full core replaces this file.)
#include "game/level/LevelControl.h"

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Store.h"

namespace td {

TD_RUN_STATE(LevelControlAdbreak, LevelControl::Adbreakcheck = false);

TD_COMPONENT(LevelControl) {
    using L = LevelControl;
    cls.field("levels", &L::levels)
        .field("lvlTxt", &L::lvlTxt)
        .field("pauseBtn", &L::pauseBtn)
        .field("pausepanel", &L::pausepanel)
        .field("bgAudi", &L::bgAudi)
        .field("adbreak", &L::adbreak)
        .field("LevelComplete", &L::LevelComplete)
        .field("lvlcompday", &L::lvlcompday)
        .field("lvlcompinterview", &L::lvlcompinterview)
        .field("noOfinterview", &L::noOfinterview)
        .field("fadeIn", &L::fadeIn)
        .field("bgTxt", &L::bgTxt)
        .field("day1txt", &L::day1txt)
        .field("congratspanelCandidate", &L::congratspanelCandidate)
        .field("laptopAds", &L::laptopAds)
        .field("player", &L::player)
        .field("walkPlayerControl", &L::walkPlayerControl)
        .field("aim", &L::aim)
        .field("joystick", &L::joystick)
        .step("ValueGet", &L::ValueGet)
        .step("TimerStart", &L::TimerStart)
        .step("AdBreakStart", &L::AdBreakStart)
        .step("AdCall", &L::AdCall)
        .step("FadeFunction", &L::FadeFunction)
        .step("FadeFalse", &L::FadeFalse)
        .step("LevelCompleteFunction", &L::LevelCompleteFunction)
        .step("NextLevel", &L::NextLevel)
        .step("CompleteMethodUnlockLevel", &L::CompleteMethodUnlockLevel);
}

void LevelControl::start() {
    instance = this;
    engine().setInstance("LevelControl", this);
    const int day = levelNo();
    activate(levels.at(day), true, "levels");
    if (lvlTxt) lvlTxt->setText(std::to_string(day + 1));
    if (day == 0) {
        schedule("Level1Working", 1.0);
        activate(laptopAds, true);
    }
    activate(pauseBtn, true);
    Adbreakcheck = false;
    ValueGet();
    schedule("TimerStart", 3.0);
}

void LevelControl::onDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelControl::ValueGet() {
    beginStep("ValueGet");
    valueGet = 30.0f;
}

void LevelControl::TimerStart() {
    beginStep("TimerStart");
    repeat("AdBreakStart", valueGet, valueGet);
}

void LevelControl::AdBreakStart() {
    beginStep("AdBreakStart");
    if (!engine().internetReachable()) {
        log("Error. Check internet connection!");
        return;
    }
    if (Adbreakcheck) return;
    activate(adbreak, true);
    schedule("AdCall", 3.4);
}

void LevelControl::AdCall() {
    beginStep("AdCall");
    if (Adbreakcheck) return;
    activate(adbreak, false);
}

void LevelControl::FadeFunction() {
    beginStep("FadeFunction");
    activate(congratspanelCandidate, false);
    activate(fadeIn, true);
    activate(day1txt, false);
    activate(bgTxt, false);
    schedule("FadeFalse", 1.5);
    schedule("LevelCompleteFunction", 2.5);
}

void LevelControl::FadeFalse() {
    beginStep("FadeFalse");
    activate(fadeIn, false);
}

void LevelControl::LevelCompleteFunction() {
    beginStep("LevelCompleteFunction");
    Adbreakcheck = true;
    activate(LevelComplete, true);
    const int day = levelNo();
    if (lvlcompday) lvlcompday->setText(std::to_string(day + 1));
    const int interviews = day < static_cast<int>(noOfinterview.size()) ? noOfinterview[static_cast<std::size_t>(day)] : 0;
    if (lvlcompinterview) lvlcompinterview->setText(std::to_string(interviews));
    if (Store* s = engine().store(); s && s->getString("watchvideovalue", "false") != "true" &&
                                     day >= s->getInt("UnlockedLevel", 0))
        s->setInt("UnlockedLevel", s->getInt("UnlockedLevel", 0) + 1);
}

void LevelControl::NextLevel() {
    beginStep("NextLevel");
    const int day = levelNo();
    if (Store* s = engine().store()) s->setInt("levelNo", day < kDays - 1 ? day + 1 : 0);
    engine().loadScene("GamePlay");
}

void LevelControl::CompleteMethodUnlockLevel() {
    beginStep("CompleteMethodUnlockLevel");
    SkipLevel1();
}

}  // namespace td
