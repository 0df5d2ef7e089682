// Day 11: Jack walks over from the design team to the HR desk, chats with the player and
// walks back.
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

constexpr double kTitleSeconds = 5.0;
constexpr double kJackSetsOffAfter = 3.0;
constexpr double kChatAfterSettingOff = 8.0;  // whether or not Jack has arrived
// This fade and the closing title both start from JackReturn11: the title is gone after 1.5 s,
// about 4.5 s before the fade begins.
constexpr double kClosingFadeAfter = 6.0;
constexpr double kClosingTitleSeconds = 1.5;

void Level11ChatStart(LevelControl& lc) { lc.activate(lc.level11Chat, true); }

// Swaps two separate figures of Jack. The walking one stays active through the chat, because
// JackReturn11 sends that same figure back.
void JackToHR(LevelControl& lc) {
    lc.activate(lc.orignalJack, false);
    lc.activate(lc.walkingJack, true);  // his walker takes him to the HR desk on its own path
    lc.schedule(&Level11ChatStart, kChatAfterSettingOff);
}

// Each delay starts when the one before it ends: the title goes at 5 s, Jack sets off at 8 s and
// the chat opens at 16 s.
Routine opening(LevelControl& lc) {
    co_await waitGame(0.0);
    lc.showCaption(lc.day11start);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.day11start);
    lc.activate(lc.hrCam11, true);
    lc.activate(lc.cutCam11, false);
    lc.schedule(&JackToHR, kJackSetsOffAfter);
}

Routine closingTitle(LevelControl& lc) {
    lc.showCaption(lc.day11completed);
    co_await waitGame(kClosingTitleSeconds);
    lc.hideCaption(lc.day11completed);
}

// The steps are plain functions, so the timed parts live in coroutines that are handed to the
// director to run.
void Day11Start(LevelControl& lc) { lc.startRoutine(opening(lc)); }
void day11End(LevelControl& lc) { lc.startRoutine(closingTitle(lc)); }

// The fade runs on its own timer and does not wait for Jack to finish the return path, so a longer
// path would be cut off by it.
void JackReturn11(LevelControl& lc) {
    lc.activate(lc.level11Chat, false);
    lc.walkPath(lc.walkingJack, lc.returnPathlvl11);
    lc.schedule(&LevelControl::FadeFunctionCG, kClosingFadeAfter);
    lc.call(&day11End);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, day11) {
    using L = LevelControl;
    cls.field("day11start", &L::day11start)
        .field("day11completed", &L::day11completed)
        .field("hrCam11", &L::hrCam11)
        .field("cutCam11", &L::cutCam11)
        .field("orignalJack", &L::orignalJack)
        .field("walkingJack", &L::walkingJack)
        .field("level11Chat", &L::level11Chat)
        .field("returnPathlvl11", &L::returnPathlvl11);
    cls.step("Day11Start", &Day11Start)
        .step("JackToHR", &JackToHR)
        .step("Level11ChatStart", &Level11ChatStart)
        .step("JackReturn11", &JackReturn11)
        .step("day11End", &day11End);
}

// startHidden holds what the script switches on later. orignalJack and cutCam11 are left out
// because the day begins with them showing and the script switches them off.
TD_DAY_NEEDS(day11, DayNeeds{
    .day = 11,
    .bindings = {"day11start", "day11completed", "hrCam11", "cutCam11", "orignalJack", "walkingJack", "level11Chat",
                 "returnPathlvl11"},
    .startHidden = {"day11start", "day11completed", "hrCam11", "walkingJack", "level11Chat"},
    .zoneTags = {},
    .buttonSteps = {},
    .endFlags = {"jack11End"},
    .extra = {},
});

}  // namespace td
