// Day 1: the greeting, the department tour with the designer and the boss, the walk to the
// boss's seat and the posted job ads. Every step here is a step of the level director.
#include "game/dialogue/TextTyper1.h"
#include "game/level/LevelControl.h"
#include "game/level/TourTiming.h"
#include "game/level/Walkers.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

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
        .field("deptCamTrue", &L::deptCamTrue)
        .step("Level1Working", &L::Level1Working)
        .step("skipTrue", &L::skipTrue)
        .step("ConvoEnd", &L::ConvoEnd)
        .step("CamOnFront", &L::CamOnFront)
        .step("DepartmentWiseCamOn", &L::DepartmentWiseCamOn)
        .step("SecondConvo", &L::SecondConvo)
        .step("MoveToSecondDepartment", &L::MoveToSecondDepartment)
        .step("EndConvo", &L::EndConvo)
        .step("Congratstext", &L::Congratstext)
        .step("SkipLevel1", &L::SkipLevel1)
        .step("WatchVideo", &L::WatchVideo)
        .step("Level1ConrolActive", &L::Level1ConrolActive)
        .step("Level1ConrolDisActive", &L::Level1ConrolDisActive)
        .step("BackView", &L::BackView)
        .step("PostAdButton", &L::PostAdButton)
        .step("Day1Completed", &L::Day1Completed);
}

namespace {
using tour::kClosingLineAfterArrival;
using tour::kCongratsAfterEnd;
using tour::kLeaveAfterArrival;
constexpr int kTourStops = tour::kStops;
constexpr double kSkipButtonAfter = 2.0;
constexpr double kFadeLasts = 1.5;
constexpr double kEndAfterLastStop = 4.0;
constexpr double kBackViewAfter = 3.0;
constexpr double kCaptionLasts = 3.0;
}  // namespace

void LevelControl::Level1Working() {
    beginStep("Level1Working");
    activate(mainTalk, true);
    schedule("skipTrue", kSkipButtonAfter);
}

void LevelControl::skipTrue() {
    beginStep("skipTrue");
    activate(skipBtn, true);
}

void LevelControl::ConvoEnd() {
    beginStep("ConvoEnd");
    activate(fadeIn, true);
    activate(talkDialog, false);
    activate(Level1origCam, false);
    activate(bossCam, true);
    schedule("FadeFalse", kFadeLasts);
    animBool(boss, "talk", false);
    animBool(boss, "walk", true);
    animBool(boss, "idle", false);
    animBool(designer, "talk", false);
    animBool(designer, "walk", true);
    animPlay(boss, "Walk");
    animPlay(designer, "Walk");
    enableWalker(*this, boss);
    enableWalker(*this, designer);
}

void LevelControl::CamOnFront() {
    beginStep("CamOnFront");
    if (level1Skipped || camIndex > kTourStops - 1) return;
    activate(deptCam.at(camIndex), true, "deptCam");
    activate(bossCam, false);
}

// The guides stand still at a stop: the designer talks, the boss listens.
static void standAtStop(LevelControl& lc) {
    lc.animBool(lc.designer, "talk", true);
    lc.animBool(lc.designer, "walk", false);
    lc.animBool(lc.boss, "idle", true);
    lc.animBool(lc.boss, "walk", false);
}

void LevelControl::DepartmentWiseCamOn() {
    beginStep("DepartmentWiseCamOn");
    if (level1Skipped) return;  // the walkers finish their leg; the tour is over
    if (deptCamTrue || camIndex > kTourStops - 1) {
        standAtStop(*this);
        schedule("EndConvo", kEndAfterLastStop);
        return;
    }
    activate(talkDialogSeperate, true);
    activate(deptCam.at(camIndex), true, "deptCam");
    activate(bossCam, false);
    standAtStop(*this);
    deptCamTrue = true;
    camIndex += 1;
    schedule("SecondConvo", kClosingLineAfterArrival);
    schedule("MoveToSecondDepartment", kLeaveAfterArrival);
}

// The closing-line box types its next line when its controller starts again.
static void restartClosingLine(LevelControl& lc) {
    if (!lc.secondtxtType) return;
    if (auto* box = lc.secondtxtType->get<TextTyper1>()) {
        box->setEnabled(false);
        box->setEnabled(true);
    }
}

void LevelControl::SecondConvo() {
    beginStep("SecondConvo");
    animBool(designer, "idle", true);
    animBool(designer, "talk", false);
    animBool(boss, "idle", false);
    animBool(boss, "talk", true);
    if (bound(secondtxtType)) restartClosingLine(*this);
}

void LevelControl::MoveToSecondDepartment() {
    beginStep("MoveToSecondDepartment");
    if (camIndex > kTourStops - 1) {
        EndConvo();
        return;
    }
    animBool(boss, "talk", false);
    animBool(boss, "walk", true);
    animBool(boss, "idle", false);
    animBool(designer, "talk", false);
    animBool(designer, "walk", true);
    animPlay(designer, "Walk");
    animPlay(boss, "Walk");
    activate(talkDialogSeperate, false);
    activate(fadeIn, true);
    schedule("FadeFalse", kFadeLasts);
    activate(deptCam.at(camIndex - 1), false, "deptCam");
    activate(bossCam, true);
    GameObject* leg = pathsall.at(camIndex);
    if (!leg) engine().warnOnce(this, "pathsall has no path " + std::to_string(camIndex));
    giveWalkerPath(*this, boss, leg);
    giveWalkerPath(*this, designer, leg);
    enableWalker(*this, boss);
    enableWalker(*this, designer);
    deptCamTrue = false;
}

void LevelControl::EndConvo() {
    beginStep("EndConvo");
    standAtStop(*this);
    if (bound(secondtxtType)) restartClosingLine(*this);
    schedule("Congratstext", kCongratsAfterEnd);
}

void LevelControl::Congratstext() {
    beginStep("Congratstext");
    activate(skipBtn, false);
    engine().setTimeScale(1.0);
    activate(talkDialogSeperate, false);
    activate(congratulation, true);
}

void LevelControl::SkipLevel1() {
    beginStep("SkipLevel1");
    // Every step the director has scheduled, the ad-break timer included: the day's
    // introduction is over and no ad break interrupts the rest of it.
    cancelScheduled();
    level1Skipped = true;
    // What the cancelled steps would have taken down goes with them: a fade's end and the
    // ad-break warning's ad call no longer come.
    activate(fadeIn, false);
    activate(adbreak, false);
    Congratstext();
    activate(skipBtn, false);
    activate(talkDialog, false);
}

void LevelControl::WatchVideo() {
    beginStep("WatchVideo");
    SkipLevel1();
}

void LevelControl::Level1ConrolActive() {
    beginStep("Level1ConrolActive");
    activate(walkPlayerControl, true);
    activate(Level1origCam, false);
    activate(congratulation, false);
    activate(bosstrigger, true);
    activate(level1data, false);
    activate(aim, true);
    activate(joystick, true);
    for (const Ref<GameObject>* door : {&door1, &door2, &door3}) animBool(*door, "doorclose", true);
    for (const Ref<GameObject>* door : {&door1, &door2, &door3}) animBool(*door, "dooropen", false);
}

void LevelControl::Level1ConrolDisActive() {
    beginStep("Level1ConrolDisActive");
    activate(bossSitView, true);
    activate(walkPlayerControl, false);
    activate(bosstrigger, false);
    activate(aim, false);
    activate(joystick, false);
    activate(bossOnchair, true);
    activate(postbtn, true);
    schedule("BackView", kBackViewAfter);
}

void LevelControl::BackView() {
    beginStep("BackView");
    activate(bossbackView, true);
    activate(bossSitView, false);
}

void LevelControl::PostAdButton() {
    beginStep("PostAdButton");
    activate(adsPosted, true);
}

void LevelControl::Day1Completed() {
    beginStep("Day1Completed");
    activate(adsPosted, false);
    activate(postbtn, false);
    activate(day1txt, true);
    activate(bgTxt, true);
    schedule("FadeFunction", kCaptionLasts);
}

}  // namespace td
