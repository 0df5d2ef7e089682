// Days 16, 17 and 20: the day's title over an opening camera, an instruction panel, the walk
// to the boss and a talk with him, and then the day's errand: the shop (16), the HR desk and
// a job ad with day 3's post flow (17), or straight on to the business conference, where the
// HR manager speaks (20).
#include "game/level/Day3.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::walktalk {

namespace {

using Lc = LevelControl;

constexpr double kTitleSeconds = 2.0;
constexpr double kControlAfterTitle = 3.0;
constexpr double kBoxEndDelay = 2.0;  // from a box's last line to its end step
constexpr double kFadeAfterShopping = 2.0;
constexpr double kFadeAfterConference = 1.0;

struct WalkAndTalkDay {
    DayNumber day;
    // Steps.
    const char* opening;             // waiting routine, from the day's setup
    const char* controlActive;       // the player takes control under the instruction panel
    const char* panelOff = nullptr;  // the instruction panel's button (none: the panel has none)
    const char* atBoss;              // the zone in front of the boss calls it
    const char* bossZone;
    DialogueEnd talk;  // the boss's box's end
    // Bindings.
    Binding title, camAnim, instruction;
    Binding toBoss;  // the guide (arrow or zone) to the boss, taken down there
    Binding startMarker;
    Binding bossCam, bossSide, convoPanel;
    Binding returnMarker{};  // where the player walks on from (none: the player walks no more)
    Binding speaker{};       // shown after the talk, first (none: no one speaks)
    Binding shownAfterBoss;  // the guide onwards, or the conference
    Binding hiddenAfterBoss{};
    // Day 16's errand: the shop's zone, its step and the bought things on the counter.
    const char* shopZone = nullptr;
    const char* shopping = nullptr;
    Binding boughtThings{};
    // Day 17's: the HR desk, and its post button's step.
    day3::HrDesk desk{};
    const char* post = nullptr;
    // Day 20's: the speech at the conference, its box's end (flag and the box's own step).
    DialogueEnd speech{};  // day 20's speech at the conference (none: no speech)
    // Day 20 also has a seat at the HR desk, which none of its steps reach; the scene leaves
    // its figure and button unbound (the director's hrOnchair20 and postbtnhr20).
    const char* unreachedSeat = nullptr;
};

const WalkAndTalkDay kDays[] = {
    {.day = 16,
     .opening = "Day16Start",
     .controlActive = "Level16ConrolActive",
     .atBoss = "bossSittingView16",
     .bossZone = "hrboss16",
     .talk = {"level16convo", "Afterone16", "Level16ConrolActiveAfterBoss"},
     .title = hidden("day16start"),
     .camAnim = "camAnim16",
     .instruction = hidden("lvl16startInstruction"),
     .toBoss = hidden("arrowlvl16"),
     .startMarker = shared::playerPoslvl4,
     .bossCam = hidden("bossView16"),
     .bossSide = hidden("hrBossfront16"),
     .convoPanel = hidden("convoPanellvl16"),
     .returnMarker = shared::playerPoslvl5,
     .shownAfterBoss = hidden("arrowlvl16end"),
     .shopZone = "hrshopping",
     .shopping = "Level16Shopping",
     .boughtThings = hidden("shoppingItem")},
    {.day = 17,
     .opening = "Day17Start",
     .controlActive = "Level17ConrolActive",
     .panelOff = "Level17PanelOff",
     .atBoss = "bossSittingView17",
     .bossZone = "hrboss17",
     .talk = {"level17convo", "Afterone17", "Level17ConrolActiveAfterBoss"},
     .title = hidden("day17start"),
     .camAnim = "camAnim17",
     .instruction = hidden("lvl17startInstruction"),
     .toBoss = hidden("basicZonelvl17"),
     .startMarker = shared::playerPoslvl5,
     .bossCam = hidden("camBoss17"),
     .bossSide = hidden("lvl17sittHr"),
     .convoPanel = hidden("convoPanel17"),
     .returnMarker = shared::playerPoslvl5,
     .shownAfterBoss = hidden("arrowlvl17end"),
     .desk = {.zone = "hrseat17",
              .sitDown = "Level17ConrolDisActive",
              .view = hidden(shared::hrSitView),
              .onChair = hidden("hrOnchair17"),
              .postButton = hidden("postbtnhr17"),
              .postedAds = hidden(shared::adsPosted)},
     .post = "AdsPostlvl17"},
    {.day = 20,
     .opening = "Day20Start",
     .controlActive = "Level20ConrolActive",
     .panelOff = "Level20PanelOff",
     .atBoss = "bossSittingView20",
     .bossZone = "hrboss20",
     .talk = {"level20convo", "Afterone20", "Level20ConrolActiveAfterBoss"},
     .title = hidden("day20start"),
     .camAnim = "camAnim20",
     .instruction = hidden("lvl20startInstruction"),
     .toBoss = hidden("basicZonelvl20"),
     .startMarker = shared::playerPoslvl5,
     .bossCam = hidden("camBoss20"),
     .bossSide = hidden("lvl20sittHr"),
     .convoPanel = hidden("convoPanel20"),
     .speaker = hidden("hrSpeak20"),
     .shownAfterBoss = hidden("conference20"),
     .hiddenAfterBoss = "allEmployee20",
     .speech = {"level20Endconvo", "Afterone20End", "ConvoEndLvl20"},
     .unreachedSeat = "Level20ConrolDisActive"},
};

Routine opening(Lc& lc, const WalkAndTalkDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc[d.title]);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc[d.title]);
    co_await waitGame(kControlAfterTitle);
    lc.invoke(d.controlActive);
}

void controlActive(Lc& lc, const WalkAndTalkDay& d) {
    lc.show(d.camAnim, false);
    lc.show(d.instruction, true);
    lc.show(d.toBoss, true);
    lc.placePlayerAt(lc[d.startMarker]);
    lc.walkingControls(true);
}

void panelOff(Lc& lc, const WalkAndTalkDay& d) { lc.show(d.instruction, false); }

void atBoss(Lc& lc, const WalkAndTalkDay& d) {
    lc.show(d.toBoss, false);  // its zone goes with it: the talk is not started twice
    lc.walkingControls(false);
    lc.show(d.bossCam, true);
    lc.show(d.bossSide, true);
    lc.show(d.convoPanel, true);
}

void afterBoss(Lc& lc, const WalkAndTalkDay& d) {
    lc.recenterJoystick();
    if (d.returnMarker) lc.placePlayerAt(lc[d.returnMarker]);
    lc.show(d.bossCam, false);
    lc.show(d.bossSide, false);
    lc.show(d.convoPanel, false);
    if (d.returnMarker) lc.walkingControls(true);
    if (d.speaker) lc.show(d.speaker, true);
    lc.show(d.shownAfterBoss, true);
    if (d.hiddenAfterBoss) lc.show(d.hiddenAfterBoss, false);
}

// Day 16's errand done: the bought things on the shop's counter, and the day closes.
void shopping(Lc& lc, const WalkAndTalkDay& d) {
    lc.walkingControls(false);
    lc.show(d.boughtThings, true);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterShopping);
}

// Day 17's post button: the posted-ads panel, whose button closes the day.
void post(Lc& lc, const WalkAndTalkDay& d) {
    lc.show(d.desk.postButton, false);
    lc.show(d.desk.postedAds, true);
}

// Day 20's speech at the conference is over.
void speechOver(Lc& lc, const WalkAndTalkDay& d) {
    lc.show(d.speaker, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kFadeAfterConference);
}

// The same desk view as day 3's, with the seat the scene leaves unbound.
void sitAtUnreachedSeat(Lc& lc, const WalkAndTalkDay&) {
    day3::sitAtHrDesk(lc, lc[shared::hrSitView], lc.hrOnchair20, lc.postbtnhr20);
}

}  // namespace

}  // namespace td::walktalk

namespace td {

TD_COMPONENT_PART(LevelControl, walkAndTalks) {
    using namespace walktalk;
    cls.field("hrOnchair20", &LevelControl::hrOnchair20).field("postbtnhr20", &LevelControl::postbtnhr20);
    for (const WalkAndTalkDay& d : kDays) {
        DayScript<WalkAndTalkDay> script(cls, d);
        script.routine(d.opening, &opening)
            .step(d.controlActive, &controlActive)
            .button(d.panelOff, &panelOff)
            .zone(d.bossZone, d.atBoss, &atBoss)
            .dialogueEnd(d.talk, kBoxEndDelay, &afterBoss)
            .step(d.unreachedSeat, &sitAtUnreachedSeat);
        if (d.shopping) script.zone(d.shopZone, d.shopping, &shopping);
        // At the desk the day goes on as day 3's post flow, with a post button of its own.
        if (d.desk.sitDown)
            script.zone(d.desk.zone, d.desk.sitDown, &day3::atDesk<WalkAndTalkDay>)
                .button(d.post, &post)
                .calledByButton(day3::kPostingDone);
        script.dialogueEnd(d.speech, kBoxEndDelay, &speechOver);
    }
}

}  // namespace td
