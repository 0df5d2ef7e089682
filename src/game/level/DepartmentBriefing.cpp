// Days 5 and 7: a department's two new employees start. The player walks to the boss and
// listens, walks to the department's instruction point and passes the task on, then walks
// to a last spot while the newcomers walk to their desks, and the day closes. One script over
// a row per day.
#include <array>

#include "game/level/DayChecks.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

using Lc = LevelControl;

constexpr double kTitleSeconds = 2.0;
constexpr double kControlAfterTitle = 3.0;
constexpr double kAfterTheLastLine = 1.0;  // from a box's last line to the step that follows it

// A dialogue box's end: the flag the box sets, the box's own step that follows its last line,
// and the director's step that one calls.
// A trigger zone the player walks into, and the step it calls.
struct Zone {
    const char* tag;
    const char* step;
};

struct BriefingDay {
    DayNumber day;
    // Steps.
    const char* opening;  // the day's opening routine
    const char* control;  // the player may walk to the boss
    Zone atTheBoss;
    DialogueEnd afterTheBoss;  // the boss's dialogue has ended
    Zone instructionStart;
    DialogueEnd instructionEnd;  // the instruction dialogue has ended
    Zone lastSpot;
    // Bindings.
    Binding title, openingView, taskPanel, arrowToBoss, startMarker;
    Binding bossView, hrInFrontOfBoss, bossBox, returnMarker;
    Binding instructionZone, instructionArrow, instructionBox;
    Binding lastZone, lastArrow, closingCamera;
    std::array<Binding, 2> newcomers, newcomerPaths;
    // Counted from the same step that sets the newcomers walking, so it also decides how much of
    // their walk is seen before the fade.
    double closingFadeAfter;  // from the last spot to the closing fade
};

const BriefingDay kBriefingDays[] = {
    {.day = 5,
     .opening = "Day5Start",
     .control = "Level5ConrolActive",
     .atTheBoss = {"hrboss", "bossSittingView"},
     .afterTheBoss = {"level5convo", "Afterone", "Level5ConrolActiveAfterBoss"},
     .instructionStart = {"cginstruction", "CgInstructionStart"},
     .instructionEnd = {"cgLvl5", "Afterone1", "CgInstructionEnd"},
     .lastSpot = {"cgsitting", "CgSittingStart"},
     .title = hidden("day5start"),
     .openingView = "cgcam",
     .taskPanel = hidden("lvl5startInstruction"),
     .arrowToBoss = hidden("arrowlvl5"),
     .startMarker = shared::playerPoslvl4,
     .bossView = hidden("bossView"),
     .hrInFrontOfBoss = hidden("hrBossfront"),
     .bossBox = hidden("convoPanellvl5"),
     .returnMarker = shared::playerPoslvl5,
     .instructionZone = hidden("cgIntructionzone"),
     .instructionArrow = hidden("cgArrow"),
     .instructionBox = hidden("cgintructionPnl"),
     .lastZone = hidden("cgsittingZone"),
     .lastArrow = hidden("cgsitarrow"),
     .closingCamera = hidden("lvl5Endcam"),
     .newcomers = {"jackCg", "freyaCg"},
     .newcomerPaths = {"jackCgPath", "freyaCgPath"},
     .closingFadeAfter = 6.0},
    {.day = 7,
     .opening = "Day7Start",
     .control = "Level7ConrolActive",
     .atTheBoss = {"devboss", "bossSittingViewDev"},
     .afterTheBoss = {"level7convo", "Afterone7", "Level7ConrolActiveAfterBoss"},
     .instructionStart = {"devinstruction", "DevInstructionStart"},
     .instructionEnd = {"devLvl7", "DevAfterone7", "DevInstructionEnd"},
     .lastSpot = {"devsitting", "DevSittingStart"},
     .title = hidden("day7start"),
     .openingView = "Devcam",
     .taskPanel = hidden("lvl7startInstruction"),
     .arrowToBoss = hidden("arrowlvl7"),
     .startMarker = shared::playerPoslvl4,
     .bossView = hidden("bossViewDev"),
     .hrInFrontOfBoss = hidden("devBossfront"),
     .bossBox = hidden("convoPanellvl7"),
     .returnMarker = shared::playerPoslvl5,
     .instructionZone = hidden("devIntructionzone"),
     .instructionArrow = hidden("devArrow"),
     .instructionBox = hidden("devintructionPnl"),
     .lastZone = hidden("devsittingZone"),
     .lastArrow = hidden("devsitarrow"),
     .closingCamera = hidden("lvl7Endcam"),
     .newcomers = {"harryDev", "lillyDev"},
     .newcomerPaths = {"harryDevPath", "lillyDevPath"},
     .closingFadeAfter = 13.0},
};

Routine opening(Lc& lc, const BriefingDay& day) {
    co_await waitGame(0.0);
    lc.showCaption(lc[day.title]);
    co_await waitGame(kTitleSeconds);
    lc.show(day.title, false);
    lc.activate(lc.bgTxt, false);
    co_await waitGame(kControlAfterTitle);
    lc.invoke(day.control);
}

void control(Lc& lc, const BriefingDay& day) {
    lc.show(day.taskPanel, true);
    lc.show(day.openingView, false);
    lc.show(day.arrowToBoss, true);
    lc.placePlayerAt(lc[day.startMarker]);
    lc.walkingControls(true);
}

void atTheBoss(Lc& lc, const BriefingDay& day) {
    lc.show(day.arrowToBoss, false);
    lc.walkingControls(false);
    lc.show(day.bossView, true);
    lc.show(day.hrInFrontOfBoss, true);
    lc.show(day.bossBox, true);
}

void afterTheBoss(Lc& lc, const BriefingDay& day) {
    lc.recenterJoystick();
    lc.placePlayerAt(lc[day.returnMarker]);
    lc.show(day.bossView, false);
    lc.show(day.hrInFrontOfBoss, false);
    lc.show(day.bossBox, false);
    lc.walkingControls(true);
    lc.show(day.instructionZone, true);
    lc.show(day.instructionArrow, true);
}

// The player stands still for the instruction: the stick is hidden and at rest while the
// walking control itself stays on.
void instructionStart(Lc& lc, const BriefingDay& day) {
    lc.show(day.instructionZone, false);
    lc.show(day.instructionArrow, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.recenterJoystick();
    lc.show(day.instructionBox, true);
}

void instructionEnd(Lc& lc, const BriefingDay& day) {
    lc.show(day.instructionZone, false);
    lc.show(day.instructionArrow, false);
    lc.activate(lc.aim, true);
    lc.activate(lc.joystick, true);
    lc.show(day.instructionBox, false);
    lc.show(day.lastZone, true);
    lc.show(day.lastArrow, true);
}

void lastSpot(Lc& lc, const BriefingDay& day) {
    lc.walkingControls(false);
    lc.show(day.closingCamera, true);
    for (std::size_t i = 0; i < day.newcomers.size(); ++i) lc.walkPath(lc[day.newcomers[i]], lc[day.newcomerPaths[i]]);
    lc.schedule(&LevelControl::FadeFunctionCG, day.closingFadeAfter);
}

// The newcomers stand still until the last spot sets them walking.
void checkNewcomers(const DayCheckContext& cx, const BriefingDay& day) {
    for (const Binding& newcomer : day.newcomers) requireWalkersDisabled(cx, {newcomer});
}

}  // namespace

TD_COMPONENT_PART(LevelControl, departmentBriefing) {
    for (const BriefingDay& day : kBriefingDays)
        DayScript<BriefingDay>(cls, day)
            .routine(day.opening, &opening)
            .step(day.control, &control)
            .zone(day.atTheBoss.tag, day.atTheBoss.step, &atTheBoss)
            .dialogueEnd(day.afterTheBoss, kAfterTheLastLine, &afterTheBoss)
            .zone(day.instructionStart.tag, day.instructionStart.step, &instructionStart)
            .dialogueEnd(day.instructionEnd, kAfterTheLastLine, &instructionEnd)
            .zone(day.lastSpot.tag, day.lastSpot.step, &lastSpot)
            .check(&checkNewcomers);
}

}  // namespace td
