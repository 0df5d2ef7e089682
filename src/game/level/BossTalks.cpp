// Days 12 and 13: the day's title, a start panel, and the walk to the boss's office for a
// talk with him. On day 12 the HR manager then leaves for the rest of the day; on day 13
// she walks on to her desk and posts a job ad.
#include "game/level/Day3.h"
#include "game/level/LevelControl.h"
#include "game/level/OfficeDaySteps.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::bosstalk {

namespace {

using Lc = LevelControl;
using officedays::Binding;

constexpr double kTitleSeconds = 5.0;
constexpr double kClosingTitleSeconds = 1.5;
constexpr double kFadeAfterLeaving = 6.0;

// One boss talk: its step names and the objects it switches.
struct BossTalkDay {
    const char* opening;        // the opening routine
    const char* controlActive;  // the player takes control
    const char* properStart;    // the start panel's button
    const char* atBoss;         // the zone in front of the boss
    bool recentreAtBoss;        // the stick let go first, so the player stops on the spot
    Binding title, startPanel, arrow, startMarker, cutCam, bossView, hrBossfront, convoPanel;
};

// Both days hand over control on day 12's marker.
const BossTalkDay kDays[] = {
    {"Day12Start", "Level12ConrolActive", "Level12ProperStrt", "bossSittingView12", false, &Lc::day12start,
     &Lc::startPanellvl12, &Lc::arrowlvl12, &Lc::playerPoslvl12, &Lc::cutCam12, &Lc::bossView12, &Lc::hrBossfront12,
     &Lc::convoPanellvl12},
    {"Day13Start", "Level13ConrolActive", "Level13ProperStrt", "bossSittingView13", true, &Lc::day13start,
     &Lc::startPanellvl13, &Lc::arrowlvl13, &Lc::playerPoslvl12, &Lc::cutCam13, &Lc::bossView13, &Lc::hrBossfront13,
     &Lc::convoPanellvl13},
};

// The HR manager leaves the boss's office and the day closes: the ending of day 12's talk,
// and a second step that ends the same way with a routine of its own.
struct LeavingEnd {
    const char* step;
    const char* closingTitle;  // the routine that shows the closing title
};
const LeavingEnd kLeavingEnds[] = {
    {"ConvoEndLvl12", "day12End"},
    {"ConvoEndLvl13", "day13End"},
};

Routine opening(LevelControl& lc, const BossTalkDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc.*d.title);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.*d.title);
    lc.activate(lc.*d.startPanel, true);
    lc.invoke(d.controlActive);
}

void controlActive(LevelControl& lc, const BossTalkDay& d) {
    lc.activate(lc.*d.arrow, true);
    lc.placePlayerAt(lc.*d.startMarker);
    lc.walkingControls(true);
    lc.activate(lc.*d.cutCam, false);
}

// The player may already walk while the panel is up; the button only takes it away.
void properStart(LevelControl& lc, const BossTalkDay& d) { lc.activate(lc.*d.startPanel, false); }

void atBoss(LevelControl& lc, const BossTalkDay& d) {
    if (d.recentreAtBoss) lc.recenterJoystick();
    lc.activate(lc.*d.arrow, false);  // the zone lies under the arrow: the talk is not started twice
    lc.walkingControls(false);
    lc.activate(lc.*d.bossView, true);
    lc.activate(lc.*d.hrBossfront, true);
    lc.activate(lc.*d.convoPanel, true);
}

// The boss's view stays: the HR manager is seen walking out of it.
void leaving(LevelControl& lc, const LeavingEnd& end) {
    lc.walkOn(lc.hrBossfront12);
    lc.animBool(lc.hrBossfront12, "walk", true);
    lc.activate(lc.convoPanellvl12, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterLeaving);
    lc.invoke(end.closingTitle);
}

Routine closingTitle(LevelControl& lc) {
    lc.showCaption(lc.day12completed);
    co_await waitGame(kClosingTitleSeconds);
    lc.hideCaption(lc.day12completed);
}

// Day 13 goes on: the player, back in control outside the boss's office, walks to the desk.
void Level13ConrolEnd(LevelControl& lc) {
    officedays::placeAt(lc, lc.player13, lc.playerPoslvl13);
    lc.activate(lc.bossView13, false);
    lc.activate(lc.hrBossfront13, false);
    lc.activate(lc.convoPanellvl13, false);
    lc.walkingControls(true);
    lc.activate(lc.basicZonelvl13, true);
}

// At the desk the day goes on as day 3's post flow: the post button, then the posted ads.
void Level13ConrolDisActive(LevelControl& lc) { day3::sitAtHrDesk(lc, lc.hrSitView13, lc.hrOnchair13, lc.postbtnhr); }

}  // namespace

}  // namespace td::bosstalk

namespace td {

TD_COMPONENT_PART(LevelControl, bossTalks) {
    using L = LevelControl;
    cls.field("day12start", &L::day12start)
        .field("day12completed", &L::day12completed)
        .field("startPanellvl12", &L::startPanellvl12)
        .field("cutCam12", &L::cutCam12)
        .field("bossView12", &L::bossView12)
        .field("arrowlvl12", &L::arrowlvl12)
        .field("playerPoslvl12", &L::playerPoslvl12)
        .field("hrBossfront12", &L::hrBossfront12)
        .field("convoPanellvl12", &L::convoPanellvl12)
        .field("day13start", &L::day13start)
        .field("startPanellvl13", &L::startPanellvl13)
        .field("cutCam13", &L::cutCam13)
        .field("bossView13", &L::bossView13)
        .field("hrSitView13", &L::hrSitView13)
        .field("arrowlvl13", &L::arrowlvl13)
        .field("playerPoslvl13", &L::playerPoslvl13)
        .field("player13", &L::player13)
        .field("hrBossfront13", &L::hrBossfront13)
        .field("basicZonelvl13", &L::basicZonelvl13)
        .field("hrOnchair13", &L::hrOnchair13)
        .field("convoPanellvl13", &L::convoPanellvl13);
    for (const auto& d : bosstalk::kDays) {
        const auto* day = &d;
        cls.familyStep(d.opening, [day](L& lc) { lc.startRoutine(bosstalk::opening(lc, *day)); })
            .familyStep(d.controlActive, [day](L& lc) { bosstalk::controlActive(lc, *day); })
            .familyStep(d.properStart, [day](L& lc) { bosstalk::properStart(lc, *day); })
            .familyStep(d.atBoss, [day](L& lc) { bosstalk::atBoss(lc, *day); });
    }
    for (const auto& e : bosstalk::kLeavingEnds) {
        const auto* end = &e;
        cls.familyStep(e.step, [end](L& lc) { bosstalk::leaving(lc, *end); })
            .familyStep(e.closingTitle, [](L& lc) { lc.startRoutine(bosstalk::closingTitle(lc)); });
    }
    cls.step("Level13ConrolEnd", &bosstalk::Level13ConrolEnd)
        .step("Level13ConrolDisActive", &bosstalk::Level13ConrolDisActive);
}

}  // namespace td
