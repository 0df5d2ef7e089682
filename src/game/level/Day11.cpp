// Day 11: Jack walks over from the design team to the HR desk, chats with the player and
// walks back.
#include "game/level/TeamDays.h"

namespace td::team_days {

namespace {

using Lc = LevelControl;

const JackVisitDay kDay11 = {
    .day = 11,
    .opening = "Day11Start",
    .setsOff = "JackToHR",
    .chatStarts = "Level11ChatStart",
    .chatEnds = {"jack11End", "JackGo11", "JackReturn11"},
    .closing = "day11End",
    .title = hidden("day11start"),
    .closingTitle = hidden("day11completed"),
    .deskCamera = hidden("hrCam11"),
    .openingCamera = "cutCam11",
    .jackSeated = "orignalJack",
    .jackWalking = hidden("walkingJack"),
    .chat = hidden("level11Chat"),
    .wayBack = "returnPathlvl11",
    .hrAtDesk = "hrAtDesk11",
};

Routine opening(Lc& lc, const JackVisitDay& d) {
    lc.showStandIn(lc[d.hrAtDesk]);  // she never walks today: control does not return
    co_await waitGame(0.0);
    lc.showCaption(lc[d.title]);
    co_await waitGame(kDay11TitleSeconds);
    lc.hideCaption(lc[d.title]);
    lc.show(d.deskCamera, true);
    lc.show(d.openingCamera, false);
    lc.schedule(d.setsOff, kJackSetsOffAfter);
}

void SetsOff(Lc& lc, const JackVisitDay& d) {
    lc.show(d.jackSeated, false);
    lc.show(d.jackWalking, true);  // his walker takes him to the HR desk on its own path
    lc.schedule(d.chatStarts, kChatAfterSettingOff);
}

void ChatStarts(Lc& lc, const JackVisitDay& d) { lc.show(d.chat, true); }

void ChatEnded(Lc& lc, const JackVisitDay& d) {
    lc.show(d.chat, false);
    lc.walkPath(lc[d.jackWalking], lc[d.wayBack]);
    lc.schedule(&LevelControl::FadeFunctionCG, kDay11FadeAfter);
    lc.invoke(d.closing);
}

Routine closing(Lc& lc, const JackVisitDay& d) { return closingTitle(lc, d.closingTitle, kDay11ClosingTitleSeconds); }

}  // namespace

}  // namespace td::team_days

namespace td {

TD_COMPONENT_PART(LevelControl, day11) {
    using namespace team_days;
    const JackVisitDay& d = kDay11;
    const DialogueEnd& chat = d.chatEnds;
    DayScript<JackVisitDay>(cls, d)
        .routine(d.opening, &opening)
        .step(d.setsOff, &SetsOff)
        .step(d.chatStarts, &ChatStarts)
        .dialogueEnd(chat, kChatEndsAfter, &ChatEnded)
        .routine(d.closing, &closing);
}

}  // namespace td
