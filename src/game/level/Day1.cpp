// Day 1: the greeting, the department tour with the designer and the boss, the walk to the
// boss's seat and the posted job ads.
#include "game/level/Day1.h"

#include "game/dialogue/TextTyper1.h"
#include "game/dialogue/TourTiming.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td::day1 {

// The row is const and holds bindings only. What changes during the tour (camIndex, deptCamTrue,
// level1Skipped) lives in LevelControl. The extern declaration in Day1.h gives this const external
// linkage, so that include must stay.
const Day1 kDay = {
    .day = 1,
    .openingTalk = hidden("mainTalk"),
    .conversationBox = "talkDialog",
    .conversationCamera = "Level1origCam",
    .designerBoxAt = "designRef",
    .bossBoxAt = "bossRef",
    .designerCameraAt = "desinerPos",
    .bossCameraAt = "bossPosition",
    .bossGuide = "boss",
    .designerGuide = "designer",
    .walkingView = hidden("bossCam"),
    .stopBox = hidden("talkDialogSeperate"),
    .closingLineBox = "secondtxtType",
    .skipButton = hidden("skipBtn"),
    .congratulations = hidden("congratulation"),
    .introduction = "level1data",
    .seatZone = hidden(shared::bosstrigger),
    .doors = {"door1", "door2", "door3"},
    .seatedView = hidden("bossSitView"),
    .backView = hidden("bossbackView"),
    .bossOnChair = hidden("bossOnchair"),
    .postButton = hidden("postbtn"),
    .postedAds = hidden(shared::adsPosted),
};

namespace {

using tour::kClosingLineAfterArrival;
using tour::kCongratsAfterEnd;
using tour::kLeaveAfterArrival;
using tour::kStops;
using Lc = LevelControl;

const Ref<GameObject>& bossOf(const Lc& lc) { return lc[kDay.bossGuide]; }
const Ref<GameObject>& designerOf(const Lc& lc) { return lc[kDay.designerGuide]; }

void skipTrue(Lc& lc) { lc.show(kDay.skipButton, true); }

// Starts the opening talk and offers the skip button only after kSkipButtonAfter, 2 seconds later.
void Level1Working(Lc& lc) {
    lc.show(kDay.openingTalk, true);
    lc.schedule(&skipTrue, kSkipButtonAfter);
}

// The guides set off together, the boss ahead.
void guidesWalk(Lc& lc) {
    lc.animBool(bossOf(lc), "talk", false);
    lc.animBool(bossOf(lc), "walk", true);
    lc.animBool(bossOf(lc), "idle", false);
    lc.animBool(designerOf(lc), "talk", false);
    lc.animBool(designerOf(lc), "walk", true);
}

// Brings up the camera of the stop that camIndex names, without counting it as an arrival:
// camIndex and deptCamTrue stay as they are, so DepartmentWiseCamOn still opens the same stop.
// Past the last stop there is no index to look up, hence the bound check.
void CamOnFront(Lc& lc) {
    if (lc.level1Skipped || lc.camIndex > kStops - 1) return;
    lc.activate(lc.deptCam.at(lc.camIndex), true, "deptCam");
    lc.show(kDay.walkingView, false);
}

// The guides stand still at a stop: the designer talks, the boss listens.
void standAtStop(Lc& lc) {
    lc.animBool(designerOf(lc), "talk", true);
    lc.animBool(designerOf(lc), "walk", false);
    lc.animBool(bossOf(lc), "idle", true);
    lc.animBool(bossOf(lc), "walk", false);
}

// The closing-line box types its next line when its controller starts again.
void restartClosingLine(Lc& lc) {
    const Ref<GameObject>& box = lc[kDay.closingLineBox];
    if (!lc.bound(box)) return;
    if (auto* typer = box->get<TextTyper1>()) {
        typer->setEnabled(false);
        typer->setEnabled(true);
    }
}

// Second half of a stop: the boss takes over the talking from the designer and the closing-line
// box types its next line. It undoes the talk and idle flags that standAtStop set on arrival.
void SecondConvo(Lc& lc) {
    lc.animBool(designerOf(lc), "idle", true);
    lc.animBool(designerOf(lc), "talk", false);
    lc.animBool(bossOf(lc), "idle", false);
    lc.animBool(bossOf(lc), "talk", true);
    restartClosingLine(lc);
}

// Common end of the tour, reached on time from EndConvo or at once from SkipLevel1. It sets the
// time scale to 1, so the rest of the day runs at normal speed whatever the scale was during the
// tour.
void Congratstext(Lc& lc) {
    lc.show(kDay.skipButton, false);
    lc.engine().setTimeScale(1.0);
    lc.show(kDay.stopBox, false);
    lc.show(kDay.congratulations, true);
}

// Gives the word back to the designer for one more closing line, then leaves kCongratsAfterEnd
// before the panel comes up.
void EndConvo(Lc& lc) {
    standAtStop(lc);
    restartClosingLine(lc);
    lc.schedule(&Congratstext, kCongratsAfterEnd);
}

void MoveToSecondDepartment(Lc& lc) {
    // The arrival has already moved camIndex on, so here it names the next stop. If kStops were 3,
    // the third arrival would leave camIndex at 3, and 3 > 2 ends the tour with the last camera
    // still on.
    if (lc.camIndex > kStops - 1) {
        lc.call(&EndConvo);
        return;
    }
    guidesWalk(lc);
    lc.animPlay(designerOf(lc), "Walk");
    lc.animPlay(bossOf(lc), "Walk");
    lc.show(kDay.stopBox, false);
    lc.fadeThrough();
    // camIndex - 1 is the stop being left, and camIndex picks the path to the next one. Leaving
    // the first stop with camIndex 1 turns off camera 0 and walks path 1.
    lc.activate(lc.deptCam.at(lc.camIndex - 1), false, "deptCam");
    lc.show(kDay.walkingView, true);
    GameObject* leg = lc.pathsall.at(lc.camIndex);
    // A missing path is only warned about; the walk calls below still run with the null leg.
    if (!leg) lc.engine().warnOnce(&lc, "pathsall has no path " + std::to_string(lc.camIndex));
    lc.walkPath(bossOf(lc), leg);
    lc.walkPath(designerOf(lc), leg);
    // Cleared on setting off, so that the next arrival opens its stop instead of going to the
    // ending branch of DepartmentWiseCamOn.
    lc.deptCamTrue = false;
}

// The arrival step, which drives the tour: it opens the stop, counts it and schedules both the
// boss's line and the departure.
void DepartmentWiseCamOn(Lc& lc) {
    if (lc.level1Skipped) return;  // the walkers finish their leg; the tour is over
    // An arrival while a stop is still open, or with no stop left, opens nothing: the guides stand
    // and EndConvo follows after 4 seconds.
    if (lc.deptCamTrue || lc.camIndex > kStops - 1) {
        standAtStop(lc);
        lc.schedule(&EndConvo, kEndAfterLastStop);
        return;
    }
    lc.show(kDay.stopBox, true);
    lc.activate(lc.deptCam.at(lc.camIndex), true, "deptCam");
    lc.show(kDay.walkingView, false);
    standAtStop(lc);
    lc.deptCamTrue = true;
    // Must come after the camera lookup above, which needs the index of this stop, and before
    // MoveToSecondDepartment runs, which counts on the index of the next.
    lc.camIndex += 1;
    lc.schedule(&SecondConvo, kClosingLineAfterArrival);
    lc.schedule(&MoveToSecondDepartment, kLeaveAfterArrival);
}

void WatchVideo(Lc& lc) { lc.call(&SkipLevel1); }

// Hands control to the player: the tour's leftovers come down, the seat zone appears and the three
// doors get their closed flags.
void Level1ConrolActive(Lc& lc) {
    lc.activate(lc.walkPlayerControl, true);
    lc.show(kDay.conversationCamera, false);
    lc.show(kDay.congratulations, false);
    lc.show(kDay.seatZone, true);
    lc.show(kDay.introduction, false);
    lc.activate(lc.aim, true);
    lc.activate(lc.joystick, true);
    for (const Binding& door : kDay.doors) lc.animBool(lc[door], "doorclose", true);
    for (const Binding& door : kDay.doors) lc.animBool(lc[door], "dooropen", false);
}

void BackView(Lc& lc) {
    lc.show(kDay.backView, true);
    lc.show(kDay.seatedView, false);
}

// The reverse of Level1ConrolActive, run on reaching the seat: walking, aim, joystick and the seat
// zone go off, and the boss on his chair and the post button appear. The seated view lasts 3
// seconds, until BackView replaces it.
void Level1ConrolDisActive(Lc& lc) {
    lc.show(kDay.seatedView, true);
    lc.activate(lc.walkPlayerControl, false);
    lc.show(kDay.seatZone, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.show(kDay.bossOnChair, true);
    lc.show(kDay.postButton, true);
    lc.schedule(&BackView, kBackViewAfter);
}

void PostAdButton(Lc& lc) { lc.show(kDay.postedAds, true); }

// Clears the ads and the button, then keeps the closing caption up for 3 seconds before the fade.
void Day1Completed(Lc& lc) {
    lc.show(kDay.postedAds, false);
    lc.show(kDay.postButton, false);
    lc.activate(lc.day1txt, true);
    lc.activate(lc.bgTxt, true);
    lc.schedule(&LevelControl::FadeFunction, kCaptionLasts);
}

}  // namespace

// Starts the first leg. The guides use walkOn here, while later legs name a path from pathsall.
// camIndex is not touched, so the first arrival opens the stop it already names.
void ConvoEnd(Lc& lc) {
    lc.fadeThrough();
    lc.show(kDay.conversationBox, false);
    lc.show(kDay.conversationCamera, false);
    lc.show(kDay.walkingView, true);
    guidesWalk(lc);
    lc.animPlay(bossOf(lc), "Walk");
    lc.animPlay(designerOf(lc), "Walk");
    lc.walkOn(bossOf(lc));
    lc.walkOn(designerOf(lc));
}

void SkipLevel1(Lc& lc) {
    // Every step the director has scheduled, the ad-break timer included: the day's
    // introduction is over and no ad break interrupts the rest of it.
    lc.cancelScheduled();
    // Cancelling does not stop the guides, who may still arrive somewhere. CamOnFront and
    // DepartmentWiseCamOn check this flag, so a late arrival neither switches cameras nor
    // schedules the tour's steps anew.
    lc.level1Skipped = true;
    // What the cancelled steps would have taken down goes with them: a fade's end and the
    // ad-break warning's ad call no longer come.
    lc.activate(lc.fadeIn, false);
    lc.activate(lc.adbreak, false);
    // Runs after the cancelling, so no earlier scheduled step can follow it and bring a tour stop
    // back over the panel.
    lc.call(&Congratstext);
    lc.show(kDay.skipButton, false);
    lc.show(kDay.conversationBox, false);
}

}  // namespace td::day1

namespace td {

TD_COMPONENT_PART(LevelControl, day1) {
    using namespace day1;
    using L = LevelControl;
    cls.field("level1Conversation", &L::level1Conversation)
        .field("level1ConversationClip", &L::level1ConversationClip)
        .field("level1EndConvo", &L::level1EndConvo)
        .field("level1EndConvoClip", &L::level1EndConvoClip)
        .field("indexchat", &L::indexchat)
        .field("camIndex", &L::camIndex)
        .field("camIndex1", &L::camIndex1)
        .field("deptCamTrue", &L::deptCamTrue);
    DayScript<Day1>(cls, kDay)
        .field("convesationSource", &L::convesationSource)
        .field(hidden("deptCam"), &L::deptCam)
        .field("pathsall", &L::pathsall)
        .step("Level1Working", &Level1Working)
        .step("skipTrue", &skipTrue)
        .step("ConvoEnd", &ConvoEnd)
        .step("CamOnFront", &CamOnFront)
        .step("DepartmentWiseCamOn", &DepartmentWiseCamOn)
        .step("SecondConvo", &SecondConvo)
        .step("MoveToSecondDepartment", &MoveToSecondDepartment)
        .step("EndConvo", &EndConvo)
        .step("Congratstext", &Congratstext)
        .button("SkipLevel1", &SkipLevel1)
        .step("WatchVideo", &WatchVideo)
        .button("Level1ConrolActive", &Level1ConrolActive)
        .zone("bossseat", "Level1ConrolDisActive", &Level1ConrolDisActive)
        .step("BackView", &BackView)
        .button("PostAdButton", &PostAdButton)
        .button("Day1Completed", &Day1Completed)
        .check(&checkDay1);
}

}  // namespace td
