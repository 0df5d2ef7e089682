// Day 1: the greeting, the department tour with the designer and the boss, the walk to the
// boss's seat and the posted job ads.
#include "game/level/Day1.h"

#include "game/dialogue/TextTyper1.h"
#include "game/dialogue/TourTiming.h"
#include "game/level/LevelControl.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td::day1 {

namespace {
using tour::kClosingLineAfterArrival;
using tour::kCongratsAfterEnd;
using tour::kLeaveAfterArrival;
constexpr int kTourStops = tour::kStops;
constexpr double kSkipButtonAfter = 2.0;
constexpr double kEndAfterLastStop = 4.0;
constexpr double kBackViewAfter = 3.0;
constexpr double kCaptionLasts = 3.0;

void skipTrue(LevelControl& lc) { lc.activate(lc.skipBtn, true); }

void Level1Working(LevelControl& lc) {
    lc.activate(lc.mainTalk, true);
    lc.schedule(&skipTrue, kSkipButtonAfter);
}

// The guides set off together, the boss ahead.
void guidesWalk(LevelControl& lc) {
    lc.animBool(lc.boss, "talk", false);
    lc.animBool(lc.boss, "walk", true);
    lc.animBool(lc.boss, "idle", false);
    lc.animBool(lc.designer, "talk", false);
    lc.animBool(lc.designer, "walk", true);
}

void CamOnFront(LevelControl& lc) {
    if (lc.level1Skipped || lc.camIndex > kTourStops - 1) return;
    lc.activate(lc.deptCam.at(lc.camIndex), true, "deptCam");
    lc.activate(lc.bossCam, false);
}

// The guides stand still at a stop: the designer talks, the boss listens.
void standAtStop(LevelControl& lc) {
    lc.animBool(lc.designer, "talk", true);
    lc.animBool(lc.designer, "walk", false);
    lc.animBool(lc.boss, "idle", true);
    lc.animBool(lc.boss, "walk", false);
}

// The closing-line box types its next line when its controller starts again.
void restartClosingLine(LevelControl& lc) {
    if (!lc.bound(lc.secondtxtType)) return;
    if (auto* box = lc.secondtxtType->get<TextTyper1>()) {
        box->setEnabled(false);
        box->setEnabled(true);
    }
}

void SecondConvo(LevelControl& lc) {
    lc.animBool(lc.designer, "idle", true);
    lc.animBool(lc.designer, "talk", false);
    lc.animBool(lc.boss, "idle", false);
    lc.animBool(lc.boss, "talk", true);
    restartClosingLine(lc);
}

void Congratstext(LevelControl& lc) {
    lc.activate(lc.skipBtn, false);
    lc.engine().setTimeScale(1.0);
    lc.activate(lc.talkDialogSeperate, false);
    lc.activate(lc.congratulation, true);
}

void EndConvo(LevelControl& lc) {
    standAtStop(lc);
    restartClosingLine(lc);
    lc.schedule(&Congratstext, kCongratsAfterEnd);
}

void MoveToSecondDepartment(LevelControl& lc) {
    if (lc.camIndex > kTourStops - 1) {
        lc.call(&EndConvo);
        return;
    }
    guidesWalk(lc);
    lc.animPlay(lc.designer, "Walk");
    lc.animPlay(lc.boss, "Walk");
    lc.activate(lc.talkDialogSeperate, false);
    lc.fadeThrough();
    lc.activate(lc.deptCam.at(lc.camIndex - 1), false, "deptCam");
    lc.activate(lc.bossCam, true);
    GameObject* leg = lc.pathsall.at(lc.camIndex);
    if (!leg) lc.engine().warnOnce(&lc, "pathsall has no path " + std::to_string(lc.camIndex));
    lc.walkPath(lc.boss, leg);
    lc.walkPath(lc.designer, leg);
    lc.deptCamTrue = false;
}

void DepartmentWiseCamOn(LevelControl& lc) {
    if (lc.level1Skipped) return;  // the walkers finish their leg; the tour is over
    if (lc.deptCamTrue || lc.camIndex > kTourStops - 1) {
        standAtStop(lc);
        lc.schedule(&EndConvo, kEndAfterLastStop);
        return;
    }
    lc.activate(lc.talkDialogSeperate, true);
    lc.activate(lc.deptCam.at(lc.camIndex), true, "deptCam");
    lc.activate(lc.bossCam, false);
    standAtStop(lc);
    lc.deptCamTrue = true;
    lc.camIndex += 1;
    lc.schedule(&SecondConvo, kClosingLineAfterArrival);
    lc.schedule(&MoveToSecondDepartment, kLeaveAfterArrival);
}

void WatchVideo(LevelControl& lc) { lc.call(&SkipLevel1); }

void Level1ConrolActive(LevelControl& lc) {
    lc.activate(lc.walkPlayerControl, true);
    lc.activate(lc.Level1origCam, false);
    lc.activate(lc.congratulation, false);
    lc.activate(lc.bosstrigger, true);
    lc.activate(lc.level1data, false);
    lc.activate(lc.aim, true);
    lc.activate(lc.joystick, true);
    for (const Ref<GameObject>* door : {&lc.door1, &lc.door2, &lc.door3}) lc.animBool(*door, "doorclose", true);
    for (const Ref<GameObject>* door : {&lc.door1, &lc.door2, &lc.door3}) lc.animBool(*door, "dooropen", false);
}

void BackView(LevelControl& lc) {
    lc.activate(lc.bossbackView, true);
    lc.activate(lc.bossSitView, false);
}

void Level1ConrolDisActive(LevelControl& lc) {
    lc.activate(lc.bossSitView, true);
    lc.activate(lc.walkPlayerControl, false);
    lc.activate(lc.bosstrigger, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.activate(lc.bossOnchair, true);
    lc.activate(lc.postbtn, true);
    lc.schedule(&BackView, kBackViewAfter);
}

void PostAdButton(LevelControl& lc) { lc.activate(lc.adsPosted, true); }

void Day1Completed(LevelControl& lc) {
    lc.activate(lc.adsPosted, false);
    lc.activate(lc.postbtn, false);
    lc.activate(lc.day1txt, true);
    lc.activate(lc.bgTxt, true);
    lc.schedule(&LevelControl::FadeFunction, kCaptionLasts);
}

}  // namespace

void ConvoEnd(LevelControl& lc) {
    lc.fadeThrough();
    lc.activate(lc.talkDialog, false);
    lc.activate(lc.Level1origCam, false);
    lc.activate(lc.bossCam, true);
    guidesWalk(lc);
    lc.animPlay(lc.boss, "Walk");
    lc.animPlay(lc.designer, "Walk");
    lc.walkOn(lc.boss);
    lc.walkOn(lc.designer);
}

void SkipLevel1(LevelControl& lc) {
    // Every step the director has scheduled, the ad-break timer included: the day's
    // introduction is over and no ad break interrupts the rest of it.
    lc.cancelScheduled();
    lc.level1Skipped = true;
    // What the cancelled steps would have taken down goes with them: a fade's end and the
    // ad-break warning's ad call no longer come.
    lc.activate(lc.fadeIn, false);
    lc.activate(lc.adbreak, false);
    lc.call(&Congratstext);
    lc.activate(lc.skipBtn, false);
    lc.activate(lc.talkDialog, false);
}

}  // namespace td::day1

namespace td {

TD_COMPONENT_PART(LevelControl, day1) {
    using L = LevelControl;
    cls.field("mainTalk", &L::mainTalk)
        .field("talkDialog", &L::talkDialog)
        .field("Level1origCam", &L::Level1origCam)
        .field("designRef", &L::designRef)
        .field("bossRef", &L::bossRef)
        .field("desinerPos", &L::desinerPos)
        .field("bossPosition", &L::bossPosition)
        .field("level1Conversation", &L::level1Conversation)
        .field("level1ConversationClip", &L::level1ConversationClip)
        .field("level1EndConvo", &L::level1EndConvo)
        .field("level1EndConvoClip", &L::level1EndConvoClip)
        .field("convesationSource", &L::convesationSource)
        .field("boss", &L::boss)
        .field("designer", &L::designer)
        .field("bossCam", &L::bossCam)
        .field("deptCam", &L::deptCam)
        .field("pathsall", &L::pathsall)
        .field("talkDialogSeperate", &L::talkDialogSeperate)
        .field("secondtxtType", &L::secondtxtType)
        .field("skipBtn", &L::skipBtn)
        .field("congratulation", &L::congratulation)
        .field("level1data", &L::level1data)
        .field("bosstrigger", &L::bosstrigger)
        .field("door1", &L::door1)
        .field("door2", &L::door2)
        .field("door3", &L::door3)
        .field("bossSitView", &L::bossSitView)
        .field("bossbackView", &L::bossbackView)
        .field("bossOnchair", &L::bossOnchair)
        .field("postbtn", &L::postbtn)
        .field("adsPosted", &L::adsPosted)
        .field("indexchat", &L::indexchat)
        .field("camIndex", &L::camIndex)
        .field("camIndex1", &L::camIndex1)
        .field("deptCamTrue", &L::deptCamTrue);
    cls.step("Level1Working", &day1::Level1Working)
        .step("skipTrue", &day1::skipTrue)
        .step("ConvoEnd", &day1::ConvoEnd)
        .step("CamOnFront", &day1::CamOnFront)
        .step("DepartmentWiseCamOn", &day1::DepartmentWiseCamOn)
        .step("SecondConvo", &day1::SecondConvo)
        .step("MoveToSecondDepartment", &day1::MoveToSecondDepartment)
        .step("EndConvo", &day1::EndConvo)
        .step("Congratstext", &day1::Congratstext)
        .step("SkipLevel1", &day1::SkipLevel1)
        .step("WatchVideo", &day1::WatchVideo)
        .step("Level1ConrolActive", &day1::Level1ConrolActive)
        .step("Level1ConrolDisActive", &day1::Level1ConrolDisActive)
        .step("BackView", &day1::BackView)
        .step("PostAdButton", &day1::PostAdButton)
        .step("Day1Completed", &day1::Day1Completed);
}

}  // namespace td
