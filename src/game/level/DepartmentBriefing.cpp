// Days 5 and 7: a department's two new employees start. The player walks to the boss and
// listens, walks to the department's instruction point and passes the task on, then walks
// to a last spot while the newcomers walk to their desks, and the day closes. One script over
// a row per day.
#include <array>

#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td {

namespace {

using Lc = LevelControl;

struct BriefingDay {
    // Steps, by name.
    const char* opening;           // the day's opening routine
    const char* control;           // the player may walk to the boss
    const char* atTheBoss;         // zone at the boss
    const char* afterTheBoss;      // the boss's dialogue has ended
    const char* instructionStart;  // zone at the instruction point
    const char* instructionEnd;    // the instruction dialogue has ended
    const char* lastSpot;          // zone of the last spot
    // DayBindings.
    DayBinding title, openingView, taskPanel, arrowToBoss;
    DayBinding bossView, hrInFrontOfBoss, bossBox;
    DayBinding instructionZone, instructionArrow, instructionBox;
    DayBinding lastZone, lastArrow, closingCamera;
    std::array<DayBinding, 2> newcomers, newcomerPaths;
    double closingFadeAfter;  // from the last spot to the closing fade
};

const BriefingDay kBriefingDays[] = {
    {"Day5Start", "Level5ConrolActive", "bossSittingView", "Level5ConrolActiveAfterBoss", "CgInstructionStart",
     "CgInstructionEnd", "CgSittingStart",
     &Lc::day5start, &Lc::cgcam, &Lc::lvl5startInstruction, &Lc::arrowlvl5,
     &Lc::bossView, &Lc::hrBossfront, &Lc::convoPanellvl5,
     &Lc::cgIntructionzone, &Lc::cgArrow, &Lc::cgintructionPnl,
     &Lc::cgsittingZone, &Lc::cgsitarrow, &Lc::lvl5Endcam,
     {&Lc::jackCg, &Lc::freyaCg}, {&Lc::jackCgPath, &Lc::freyaCgPath}, 6.0},
    {"Day7Start", "Level7ConrolActive", "bossSittingViewDev", "Level7ConrolActiveAfterBoss", "DevInstructionStart",
     "DevInstructionEnd", "DevSittingStart",
     &Lc::day7start, &Lc::Devcam, &Lc::lvl7startInstruction, &Lc::arrowlvl7,
     &Lc::bossViewDev, &Lc::devBossfront, &Lc::convoPanellvl7,
     &Lc::devIntructionzone, &Lc::devArrow, &Lc::devintructionPnl,
     &Lc::devsittingZone, &Lc::devsitarrow, &Lc::lvl7Endcam,
     {&Lc::harryDev, &Lc::lillyDev}, {&Lc::harryDevPath, &Lc::lillyDevPath}, 13.0},
};

constexpr double kTitleSeconds = 2.0;
constexpr double kControlAfterTitle = 3.0;

void show(Lc& lc, DayBinding b, bool on) { lc.activate(lc.*b, on); }

Routine opening(Lc& lc, const BriefingDay& day) {
    co_await waitGame(0.0);
    lc.showCaption(lc.*day.title);
    co_await waitGame(kTitleSeconds);
    show(lc, day.title, false);
    lc.activate(lc.bgTxt, false);
    co_await waitGame(kControlAfterTitle);
    lc.invoke(day.control);
}

void control(Lc& lc, const BriefingDay& day) {
    show(lc, day.taskPanel, true);
    show(lc, day.openingView, false);
    show(lc, day.arrowToBoss, true);
    lc.placePlayerAt(lc[shared::playerPoslvl4]);
    lc.walkingControls(true);
}

void atTheBoss(Lc& lc, const BriefingDay& day) {
    show(lc, day.arrowToBoss, false);
    lc.walkingControls(false);
    show(lc, day.bossView, true);
    show(lc, day.hrInFrontOfBoss, true);
    show(lc, day.bossBox, true);
}

void afterTheBoss(Lc& lc, const BriefingDay& day) {
    lc.recenterJoystick();
    lc.placePlayerAt(lc[shared::playerPoslvl5]);
    show(lc, day.bossView, false);
    show(lc, day.hrInFrontOfBoss, false);
    show(lc, day.bossBox, false);
    lc.walkingControls(true);
    show(lc, day.instructionZone, true);
    show(lc, day.instructionArrow, true);
}

// The player stands still for the instruction: the stick is hidden and at rest while the
// walking control itself stays on.
void instructionStart(Lc& lc, const BriefingDay& day) {
    show(lc, day.instructionZone, false);
    show(lc, day.instructionArrow, false);
    lc.activate(lc.aim, false);
    lc.activate(lc.joystick, false);
    lc.recenterJoystick();
    show(lc, day.instructionBox, true);
}

void instructionEnd(Lc& lc, const BriefingDay& day) {
    show(lc, day.instructionZone, false);
    show(lc, day.instructionArrow, false);
    lc.activate(lc.aim, true);
    lc.activate(lc.joystick, true);
    show(lc, day.instructionBox, false);
    show(lc, day.lastZone, true);
    show(lc, day.lastArrow, true);
}

void lastSpot(Lc& lc, const BriefingDay& day) {
    lc.walkingControls(false);
    show(lc, day.closingCamera, true);
    for (std::size_t i = 0; i < day.newcomers.size(); ++i) lc.walkPath(lc.*day.newcomers[i], lc.*day.newcomerPaths[i]);
    lc.schedule(&LevelControl::FadeFunctionCG, day.closingFadeAfter);
}

}  // namespace

TD_COMPONENT_PART(LevelControl, departmentBriefing) {
    using L = LevelControl;
    cls.field("day5start", &L::day5start)
        .field("cgcam", &L::cgcam)
        .field("lvl5startInstruction", &L::lvl5startInstruction)
        .field("arrowlvl5", &L::arrowlvl5)
        .field("bossView", &L::bossView)
        .field("hrBossfront", &L::hrBossfront)
        .field("convoPanellvl5", &L::convoPanellvl5)
        .field("cgIntructionzone", &L::cgIntructionzone)
        .field("cgArrow", &L::cgArrow)
        .field("cgintructionPnl", &L::cgintructionPnl)
        .field("cgsittingZone", &L::cgsittingZone)
        .field("cgsitarrow", &L::cgsitarrow)
        .field("lvl5Endcam", &L::lvl5Endcam)
        .field("jackCg", &L::jackCg)
        .field("freyaCg", &L::freyaCg)
        .field("jackCgPath", &L::jackCgPath)
        .field("freyaCgPath", &L::freyaCgPath)
        .field("day7start", &L::day7start)
        .field("Devcam", &L::Devcam)
        .field("lvl7startInstruction", &L::lvl7startInstruction)
        .field("arrowlvl7", &L::arrowlvl7)
        .field("bossViewDev", &L::bossViewDev)
        .field("devBossfront", &L::devBossfront)
        .field("convoPanellvl7", &L::convoPanellvl7)
        .field("devIntructionzone", &L::devIntructionzone)
        .field("devArrow", &L::devArrow)
        .field("devintructionPnl", &L::devintructionPnl)
        .field("devsittingZone", &L::devsittingZone)
        .field("devsitarrow", &L::devsitarrow)
        .field("lvl7Endcam", &L::lvl7Endcam)
        .field("harryDev", &L::harryDev)
        .field("lillyDev", &L::lillyDev)
        .field("harryDevPath", &L::harryDevPath)
        .field("lillyDevPath", &L::lillyDevPath);
    for (const BriefingDay& day : kBriefingDays) {
        const BriefingDay* d = &day;
        cls.familyStep(day.opening, [d](Lc& lc) { lc.startRoutine(opening(lc, *d)); })
            .familyStep(day.control, [d](Lc& lc) { control(lc, *d); })
            .familyStep(day.atTheBoss, [d](Lc& lc) { atTheBoss(lc, *d); })
            .familyStep(day.afterTheBoss, [d](Lc& lc) { afterTheBoss(lc, *d); })
            .familyStep(day.instructionStart, [d](Lc& lc) { instructionStart(lc, *d); })
            .familyStep(day.instructionEnd, [d](Lc& lc) { instructionEnd(lc, *d); })
            .familyStep(day.lastSpot, [d](Lc& lc) { lastSpot(lc, *d); });
    }
}

TD_DAY_NEEDS(day5, DayNeeds{
    .day = 5,
    .bindings = {"lvl5Laptop", "day5start", "cgcam", "lvl5startInstruction", "arrowlvl5", "playerPoslvl4", "bossView",
                 "hrBossfront", "convoPanellvl5", "playerPoslvl5", "cgIntructionzone", "cgArrow", "cgintructionPnl",
                 "cgsittingZone", "cgsitarrow", "lvl5Endcam", "jackCg", "freyaCg", "jackCgPath", "freyaCgPath"},
    .startHidden = {"lvl5Laptop", "day5start", "lvl5startInstruction", "arrowlvl5", "bossView", "hrBossfront",
                    "convoPanellvl5", "cgIntructionzone", "cgArrow", "cgintructionPnl", "cgsittingZone", "cgsitarrow",
                    "lvl5Endcam"},
    .zoneTags = {"hrboss", "cginstruction", "cgsitting"},
    .buttonSteps = {},
    .endFlags = {"level5convo", "cgLvl5"},
    .extra = [](const DayCheckContext& cx) { requireWalkersDisabled(cx, {"jackCg", "freyaCg"}); },
});

TD_DAY_NEEDS(day7, DayNeeds{
    .day = 7,
    .bindings = {"lvl7Laptop", "day7start", "Devcam", "lvl7startInstruction", "arrowlvl7", "playerPoslvl4", "bossViewDev",
                 "devBossfront", "convoPanellvl7", "playerPoslvl5", "devIntructionzone", "devArrow", "devintructionPnl",
                 "devsittingZone", "devsitarrow", "lvl7Endcam", "harryDev", "lillyDev", "harryDevPath", "lillyDevPath"},
    .startHidden = {"lvl7Laptop", "day7start", "lvl7startInstruction", "arrowlvl7", "bossViewDev", "devBossfront",
                    "convoPanellvl7", "devIntructionzone", "devArrow", "devintructionPnl", "devsittingZone", "devsitarrow",
                    "lvl7Endcam"},
    .zoneTags = {"devboss", "devinstruction", "devsitting"},
    .buttonSteps = {},
    .endFlags = {"level7convo", "devLvl7"},
    .extra = [](const DayCheckContext& cx) { requireWalkersDisabled(cx, {"harryDev", "lillyDev"}); },
});

}  // namespace td
