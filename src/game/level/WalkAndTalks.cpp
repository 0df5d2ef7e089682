// Days 16, 17 and 20: the day's title over an opening camera, an instruction panel, the walk
// to the boss and a talk with him, and then the day's errand: the shop (16), the HR desk and
// a job ad (17), or straight on to the business conference, where the HR manager speaks (20).
#include <array>

#include "game/level/Day3.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "game/level/OfficeDaySteps.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::walktalk {

namespace {

using Lc = LevelControl;
using officedays::Binding;

constexpr double kTitleSeconds = 2.0;
constexpr double kControlAfterTitle = 3.0;
constexpr double kFadeAfterShopping = 2.0;
constexpr double kFadeAfterConference = 1.0;

struct WalkAndTalkDay {
    const char* opening;        // the opening routine
    const char* controlActive;  // the player takes control under the instruction panel
    const char* panelOff;       // the instruction panel's button (null: the panel has none)
    const char* atBoss;         // the zone in front of the boss
    const char* afterBoss;      // the boss's box's end
    Binding title, camAnim, instruction;
    Binding toBoss;             // the guide (arrow or zone) to the boss, taken down there
    ::td::Binding startMarker;
    Binding bossCam, bossSide, convoPanel;
    ::td::Binding returnMarker;  // where the player walks on from (none: the player walks no more)
    std::array<Binding, 2> shownAfterBoss;
    Binding hiddenAfterBoss;
};

const WalkAndTalkDay kDays[] = {
    {"Day16Start", "Level16ConrolActive", nullptr, "bossSittingView16", "Level16ConrolActiveAfterBoss",
     &Lc::day16start, &Lc::camAnim16, &Lc::lvl16startInstruction, &Lc::arrowlvl16, shared::playerPoslvl4,
     &Lc::bossView16, &Lc::hrBossfront16, &Lc::convoPanellvl16, shared::playerPoslvl5, {&Lc::arrowlvl16end, nullptr},
     nullptr},
    {"Day17Start", "Level17ConrolActive", "Level17PanelOff", "bossSittingView17", "Level17ConrolActiveAfterBoss",
     &Lc::day17start, &Lc::camAnim17, &Lc::lvl17startInstruction, &Lc::basicZonelvl17, shared::playerPoslvl5,
     &Lc::camBoss17, &Lc::lvl17sittHr, &Lc::convoPanel17, shared::playerPoslvl5, {&Lc::arrowlvl17end, nullptr}, nullptr},
    {"Day20Start", "Level20ConrolActive", "Level20PanelOff", "bossSittingView20", "Level20ConrolActiveAfterBoss",
     &Lc::day20start, &Lc::camAnim20, &Lc::lvl20startInstruction, &Lc::basicZonelvl20, shared::playerPoslvl5,
     &Lc::camBoss20, &Lc::lvl20sittHr, &Lc::convoPanel20, {}, {&Lc::hrSpeak20, &Lc::conference20},
     &Lc::allEmployee20},
};

Routine opening(LevelControl& lc, const WalkAndTalkDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc.*d.title);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.*d.title);
    co_await waitGame(kControlAfterTitle);
    lc.invoke(d.controlActive);
}

void controlActive(LevelControl& lc, const WalkAndTalkDay& d) {
    lc.activate(lc.*d.camAnim, false);
    lc.activate(lc.*d.instruction, true);
    lc.activate(lc.*d.toBoss, true);
    lc.placePlayerAt(lc[d.startMarker]);
    lc.walkingControls(true);
}

void panelOff(LevelControl& lc, const WalkAndTalkDay& d) { lc.activate(lc.*d.instruction, false); }

void atBoss(LevelControl& lc, const WalkAndTalkDay& d) {
    lc.activate(lc.*d.toBoss, false);  // its zone goes with it: the talk is not started twice
    lc.walkingControls(false);
    lc.activate(lc.*d.bossCam, true);
    lc.activate(lc.*d.bossSide, true);
    lc.activate(lc.*d.convoPanel, true);
}

void afterBoss(LevelControl& lc, const WalkAndTalkDay& d) {
    lc.recenterJoystick();
    if (d.returnMarker) lc.placePlayerAt(lc[d.returnMarker]);
    lc.activate(lc.*d.bossCam, false);
    lc.activate(lc.*d.bossSide, false);
    lc.activate(lc.*d.convoPanel, false);
    if (d.returnMarker) lc.walkingControls(true);
    for (Binding b : d.shownAfterBoss)
        if (b) lc.activate(lc.*b, true);
    if (d.hiddenAfterBoss) lc.activate(lc.*d.hiddenAfterBoss, false);
}

// Day 16's errand done: the bought things on the shop's counter, and the day closes.
void Level16Shopping(LevelControl& lc) {
    lc.walkingControls(false);
    lc.activate(lc.shoppingItem, true);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterShopping);
}

// At the HR desk (the same desk view as day 3's): day 17 posts its ad from there; day 20
// also has a seat there, which none of its steps reach.
void Level17ConrolDisActive(LevelControl& lc) { day3::sitAtHrDesk(lc, lc.hrSitView, lc.hrOnchair17, lc.postbtnhr17); }
void Level20ConrolDisActive(LevelControl& lc) { day3::sitAtHrDesk(lc, lc.hrSitView, lc.hrOnchair20, lc.postbtnhr20); }

// Day 17's post button: the posted-ads panel, whose button closes the day.
void AdsPostlvl17(LevelControl& lc) {
    lc.activate(lc.postbtnhr17, false);
    lc.show(shared::adsPosted, true);
}

// Day 20's speech at the conference is over.
void ConvoEndLvl20(LevelControl& lc) {
    lc.activate(lc.hrSpeak20, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterConference);
}

}  // namespace

}  // namespace td::walktalk

namespace td {

TD_COMPONENT_PART(LevelControl, walkAndTalks) {
    using L = LevelControl;
    cls.field("day16start", &L::day16start)
        .field("lvl16startInstruction", &L::lvl16startInstruction)
        .field("camAnim16", &L::camAnim16)
        .field("bossView16", &L::bossView16)
        .field("arrowlvl16", &L::arrowlvl16)
        .field("arrowlvl16end", &L::arrowlvl16end)
        .field("hrBossfront16", &L::hrBossfront16)
        .field("shoppingItem", &L::shoppingItem)
        .field("convoPanellvl16", &L::convoPanellvl16)
        .field("day17start", &L::day17start)
        .field("lvl17startInstruction", &L::lvl17startInstruction)
        .field("camAnim17", &L::camAnim17)
        .field("camBoss17", &L::camBoss17)
        .field("basicZonelvl17", &L::basicZonelvl17)
        .field("arrowlvl17end", &L::arrowlvl17end)
        .field("lvl17sittHr", &L::lvl17sittHr)
        .field("hrOnchair17", &L::hrOnchair17)
        .field("postbtnhr17", &L::postbtnhr17)
        .field("convoPanel17", &L::convoPanel17)
        .field("day20start", &L::day20start)
        .field("lvl20startInstruction", &L::lvl20startInstruction)
        .field("camAnim20", &L::camAnim20)
        .field("camBoss20", &L::camBoss20)
        .field("basicZonelvl20", &L::basicZonelvl20)
        .field("lvl20sittHr", &L::lvl20sittHr)
        .field("conference20", &L::conference20)
        .field("allEmployee20", &L::allEmployee20)
        .field("convoPanel20", &L::convoPanel20)
        .field("hrSpeak20", &L::hrSpeak20)
        .field("hrOnchair20", &L::hrOnchair20)
        .field("postbtnhr20", &L::postbtnhr20);
    for (const auto& d : walktalk::kDays) {
        const auto* day = &d;
        cls.familyStep(d.opening, [day](L& lc) { lc.startRoutine(walktalk::opening(lc, *day)); })
            .familyStep(d.controlActive, [day](L& lc) { walktalk::controlActive(lc, *day); })
            .familyStep(d.atBoss, [day](L& lc) { walktalk::atBoss(lc, *day); })
            .familyStep(d.afterBoss, [day](L& lc) { walktalk::afterBoss(lc, *day); });
        if (d.panelOff) cls.familyStep(d.panelOff, [day](L& lc) { walktalk::panelOff(lc, *day); });
    }
    cls.step("Level16Shopping", &walktalk::Level16Shopping)
        .step("Level17ConrolDisActive", &walktalk::Level17ConrolDisActive)
        .step("Level20ConrolDisActive", &walktalk::Level20ConrolDisActive)
        .step("AdsPostlvl17", &walktalk::AdsPostlvl17)
        .step("ConvoEndLvl20", &walktalk::ConvoEndLvl20);
}

}  // namespace td
