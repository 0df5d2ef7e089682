// Day 9 after the boss's conversation: the player walks to the HR desk, sends the month's
// data with a button, and the boss names the employee of the month.
#include "game/level/SharedBindings.h"
#include "game/level/TeamDays.h"

namespace td::team_days {

namespace {

using Lc = LevelControl;

const EmployeeOfTheMonthDay kDay9 = {
    .day = 9,
    .walk = {.opening = "Day9Start",
             .control = "Level9ConrolActive",
             .properStart = "Level9ProperStrt",
             .bossTag = "bosslvl9",
             .atTheBoss = "bossSittingViewLvl9",
             .controlAfterTitle = 0.0,
             .title = hidden("day9start"),
             .startPanel = hidden("startPanellvl9"),
             .openingCamera = "camAnimlvl9",
             .arrow = hidden("arrowlvl9"),
             .playerStart = shared::playerPoslvl4,
             .bossView = hidden("bossViewlvl9"),
             .figureBeforeBoss = hidden("devBossfrontlvl9"),
             .box = hidden("convoPanellvl9")},
    .bossTalkEnds = {"level9convo", "Afterone9", "ConvoEndLvl9"},
    .deskTag = "hrlvl9",
    .atTheDesk = "Level9HRControl",
    .sendData = "Level9DataSend",
    .dataSent = "AfterDataSend",
    .complete = "Level9Complete",
    .arrowToDesk = hidden("arrowTohr"),
    .deskView = hidden("hrSitViewlvl9"),
    .hrOnChair = hidden("hrOnchairlvl9"),
    .sendButton = hidden("postbtnhrlvl9"),
    .sentNotice = hidden("datasendNoti"),
    .employeeOfTheMonth = hidden("employMnth"),
};

// The player walks again, from the start marker, with the arrow to the desk.
void BossTalkEnded(Lc& lc, const EmployeeOfTheMonthDay& d) {
    lc.placePlayerAt(lc[d.walk.playerStart]);
    lc.walkingControls(true);
    lc.show(d.arrowToDesk, true);
    lc.show(d.walk.bossView, false);
    lc.show(d.walk.figureBeforeBoss, false);
    lc.show(d.walk.box, false);
}

void AtTheDesk(Lc& lc, const EmployeeOfTheMonthDay& d) {
    lc.show(d.deskView, true);
    lc.showStandIn(lc[d.hrOnChair]);
    lc.walkingControls(false);
    lc.show(d.sendButton, true);
}

void SendData(Lc& lc, const EmployeeOfTheMonthDay& d) { lc.show(d.sentNotice, true); }

void DataSent(Lc& lc, const EmployeeOfTheMonthDay& d) {
    lc.show(d.sendButton, false);
    lc.show(d.sentNotice, false);
    lc.show(d.walk.bossView, true);
    lc.show(d.deskView, false);
    lc.show(d.employeeOfTheMonth, true);
}

void Complete(Lc& lc, const EmployeeOfTheMonthDay& d) {
    lc.show(d.employeeOfTheMonth, false);
    lc.schedule(&LevelControl::FadeFunctionCG, kDay9FadeAfter);
}

}  // namespace

}  // namespace td::team_days

namespace td {

TD_COMPONENT_PART(LevelControl, day9) {
    using namespace team_days;
    const EmployeeOfTheMonthDay& d = kDay9;
    const DialogueEnd& talk = d.bossTalkEnds;
    walkToTheBoss(cls, d)
        .dialogueEnd(talk, kBossTalkEndsAfter, &BossTalkEnded)
        .zone(d.deskTag, d.atTheDesk, &AtTheDesk)
        .button(d.sendData, &SendData)
        .button(d.dataSent, &DataSent)
        .button(d.complete, &Complete);
}

}  // namespace td
