#include "game/world/FlyingAi.h"
#include "platform/NamedStep.h"

#include "game/world/TourGuides.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

namespace {
// The director's steps at a tour stop: the boss's arrival hands the view over, his last
// waypoint lets the designer talk.
const NamedStep kCamOnFront{"LevelControl", "CamOnFront"};
const NamedStep kDepartmentWiseCamOn{"LevelControl", "DepartmentWiseCamOn"};
}  // namespace

TD_COMPONENT(FlyingAi) {
    describeWalkerFields(cls);
    cls.field("lastPost", &FlyingAi::lastPost)
        .field("secondLastpos", &FlyingAi::secondLastpos)
        .field("functionon", &FlyingAi::functionon)
        .field("walking", &FlyingAi::walking)
        .step("InvokeAfterOne", &FlyingAi::InvokeAfterOne);
}

void FlyingAi::onEnable() {
    restartWalk();
    playWalking(true);
}

void FlyingAi::playWalking(bool on) {
    if (!bound(walking)) return;
    on ? walking->play() : walking->stop();
}

void FlyingAi::StopFollowPlayer() {
    if (!measureDistance()) return;
    if (!(lastDistance() <= kArrivalRadius)) return steerTowardMeasured();
    const int count = waypointCount();
    if (lastPost) advanceLastPost(count);
    if (secondLastpos) advanceSecondLast(count);
    // Past the end, a last-post walker keeps facing the waypoint it stopped at.
    const int steering = lastPost && pointer == count ? pointer - 1 : pointer;
    steerToward(steering);
}

void FlyingAi::advanceLastPost(int count) {
    ++pointer;
    if (pointer != count) return;
    playWalking(false);
    faceWaypoint(pointer - 1);
    playOnTourGuide(engine(), TourGuide::Designer, "Idle");
    setEnabled(false);
}

void FlyingAi::advanceSecondLast(int count) {
    ++pointer;
    if (pointer == count - 2) kCamOnFront.callOn(engine());
    if (pointer != count - 1) return;
    if (functionon) {
        log("Cam Shift Function");
        kDepartmentWiseCamOn.callOn(engine());
    }
    playOnTourGuide(engine(), TourGuide::Boss, "Idle");
    playWalking(false);
    faceWaypoint(pointer - 1);
    setEnabled(false);
}

}  // namespace td
