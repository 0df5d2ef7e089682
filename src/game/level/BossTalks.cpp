// Days 12 and 13: the day's title, a start panel, and the walk to the boss's office for a
// talk with him. On day 12 the HR manager then leaves for the rest of the day; on day 13
// she walks on to her desk and posts a job ad with day 3's post flow.
#include "game/level/Day3.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::bosstalk {

namespace {

using Lc = LevelControl;

constexpr double kTitleSeconds = 5.0;
constexpr double kClosingTitleSeconds = 1.5;
constexpr double kFadeAfterLeaving = 6.0;

// A step by which the HR manager leaves the boss's office and the day closes, and the
// routine it starts to show the closing title.
struct Leaving {
    const char* step = nullptr;
    const char* closingTitle = nullptr;
};

struct BossTalkDay {
    DayNumber day;
    // Steps.
    const char* opening;        // waiting routine, from the day's setup
    const char* controlActive;  // the player takes control
    const char* properStart;    // the start panel's button
    const char* atBoss;         // the zone in front of the boss calls it
    const char* bossZone;
    DialogueEnd talk;  // the boss's box's end, and its delay
    double talkEndDelay;
    bool recentreAtBoss;  // the stick let go first, so the player stops on the spot
    // Bindings.
    Binding title, startPanel, arrow, startMarker, cutCam, bossView, hrBossfront, convoPanel;
    Binding closingCard;  // day 12's closing title; on day 13 day 3's post flow shows it
    // Day 12: the HR manager leaves, and a routine shows the closing title. A second step
    // ends the talk the same way with a closing routine of its own; no box reaches it.
    const char* closingTitle = nullptr;
    Leaving leavingAgain{};
    // Day 13: the player walks on from outside the boss's office to the HR desk.
    Binding walker{}, walkOnMarker{}, deskZone{};
    day3::HrDesk desk{};
};

// Both days hand over control on day 12's marker.
const BossTalkDay kDays[] = {
    {.day = 12,
     .opening = "Day12Start",
     .controlActive = "Level12ConrolActive",
     .properStart = "Level12ProperStrt",
     .atBoss = "bossSittingView12",
     .bossZone = "hrboss12",
     .talk = {"hrLvl12", "HrLvl12End", "ConvoEndLvl12"},
     .talkEndDelay = 1.0,
     .recentreAtBoss = false,
     .title = hidden("day12start"),
     .startPanel = hidden("startPanellvl12"),
     .arrow = hidden("arrowlvl12"),
     .startMarker = shared::playerPoslvl12,
     .cutCam = "cutCam12",
     .bossView = hidden("bossView12"),
     .hrBossfront = hidden("hrBossfront12"),
     .convoPanel = hidden("convoPanellvl12"),
     .closingCard = hidden("day12completed"),
     .closingTitle = "day12End",
     .leavingAgain = {"ConvoEndLvl13", "day13End"}},
    {.day = 13,
     .opening = "Day13Start",
     .controlActive = "Level13ConrolActive",
     .properStart = "Level13ProperStrt",
     .atBoss = "bossSittingView13",
     .bossZone = "hrboss13",
     .talk = {"level13convo", "Level13Chat", "Level13ConrolEnd"},
     .talkEndDelay = 1.5,
     .recentreAtBoss = true,
     .title = hidden("day13start"),
     .startPanel = hidden("startPanellvl13"),
     .arrow = hidden("arrowlvl13"),
     .startMarker = shared::playerPoslvl12,
     .cutCam = "cutCam13",
     .bossView = hidden("bossView13"),
     .hrBossfront = hidden("hrBossfront13"),
     .convoPanel = hidden("convoPanellvl13"),
     .closingCard = hidden(shared::day13completed),
     .walker = "player13",
     .walkOnMarker = "playerPoslvl13",
     .deskZone = hidden("basicZonelvl13"),
     .desk = {.zone = "hrseat13",
              .sitDown = "Level13ConrolDisActive",
              .view = hidden("hrSitView13"),
              .onChair = hidden("hrOnchair13"),
              .postButton = hidden(shared::postbtnhr),
              .postedAds = hidden(shared::adsPosted)}},
};

Routine opening(Lc& lc, const BossTalkDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc[d.title]);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc[d.title]);
    lc.show(d.startPanel, true);
    lc.invoke(d.controlActive);
}

void controlActive(Lc& lc, const BossTalkDay& d) {
    lc.show(d.arrow, true);
    lc.placePlayerAt(lc[d.startMarker]);
    lc.walkingControls(true);
    lc.show(d.cutCam, false);
}

// The player may already walk while the panel is up; the button only takes it away.
void properStart(Lc& lc, const BossTalkDay& d) { lc.show(d.startPanel, false); }

void atBoss(Lc& lc, const BossTalkDay& d) {
    if (d.recentreAtBoss) lc.recenterJoystick();
    lc.show(d.arrow, false);  // the zone lies under the arrow: the talk is not started twice
    lc.walkingControls(false);
    lc.show(d.bossView, true);
    lc.show(d.hrBossfront, true);
    lc.show(d.convoPanel, true);
}

// The boss's view stays: the HR manager is seen walking out of it.
void leave(Lc& lc, const BossTalkDay& d, const char* closingTitle) {
    lc.walkOn(lc[d.hrBossfront]);
    lc.animBool(lc[d.hrBossfront], "walk", true);
    lc.show(d.convoPanel, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterLeaving);
    lc.invoke(closingTitle);
}

Routine closingTitle(Lc& lc, const BossTalkDay& d) {
    lc.showCaption(lc[d.closingCard]);
    co_await waitGame(kClosingTitleSeconds);
    lc.hideCaption(lc[d.closingCard]);
}

// `who` takes the marker's position, then its rotation.
void placeAt(Lc& lc, const Ref<GameObject>& who, const Ref<GameObject>& marker) {
    if (!lc.bound(who) || !lc.bound(marker)) return;
    who->transform().setPosition(marker->transform().position());
    who->transform().setRotation(marker->transform().rotation());
}

// The player, back in control outside the boss's office, walks on to the desk.
void walkOnToDesk(Lc& lc, const BossTalkDay& d) {
    placeAt(lc, lc[d.walker], lc[d.walkOnMarker]);
    lc.show(d.bossView, false);
    lc.show(d.hrBossfront, false);
    lc.show(d.convoPanel, false);
    lc.walkingControls(true);
    lc.show(d.deskZone, true);
}

void afterTalk(Lc& lc, const BossTalkDay& d) {
    if (d.desk.sitDown)
        walkOnToDesk(lc, d);
    else
        leave(lc, d, d.closingTitle);
}

void leaveAgain(Lc& lc, const BossTalkDay& d) { leave(lc, d, d.leavingAgain.closingTitle); }

}  // namespace

}  // namespace td::bosstalk

namespace td {

TD_COMPONENT_PART(LevelControl, bossTalks) {
    using namespace bosstalk;
    for (const BossTalkDay& d : kDays) {
        DayScript<BossTalkDay> script(cls, d);
        script.routine(d.opening, &opening)
            .step(d.controlActive, &controlActive)
            .button(d.properStart, &properStart)
            .zone(d.bossZone, d.atBoss, &atBoss)
            .dialogueEnd(d.talk, d.talkEndDelay, &afterTalk)
            .routine(d.closingTitle, &closingTitle)
            .step(d.leavingAgain.step, &leaveAgain)
            .routine(d.leavingAgain.closingTitle, &closingTitle);
        // At the desk the day goes on as day 3's post flow: the post button, then the posted ads.
        if (d.desk.sitDown)
            script.zone(d.desk.zone, d.desk.sitDown, &day3::atDesk<BossTalkDay>)
                .calledByButton(day3::kPostAds)
                .calledByButton(day3::kPostingDone);
    }
}

}  // namespace td
