#pragma once
// The bindings of the days on which a department's new employees start (day 5: design,
// day 7: development): the player hears the boss, passes the task on at the department's
// instruction point, and watches the two newcomers walk to their desks. The scene data
// names them by these field names (data/scenes/day5.scene, day7.scene).
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct DepartmentBriefingBindings {
    // Day 5, design.
    Ref<GameObject> day5start, cgcam, lvl5startInstruction, arrowlvl5, bossView, hrBossfront, convoPanellvl5;
    Ref<GameObject> cgIntructionzone, cgArrow, cgintructionPnl, cgsittingZone, cgsitarrow, lvl5Endcam;
    Ref<GameObject> jackCg, freyaCg, jackCgPath, freyaCgPath;
    // Day 7, development.
    Ref<GameObject> day7start, Devcam, lvl7startInstruction, arrowlvl7, bossViewDev, devBossfront, convoPanellvl7;
    Ref<GameObject> devIntructionzone, devArrow, devintructionPnl, devsittingZone, devsitarrow, lvl7Endcam;
    Ref<GameObject> harryDev, lillyDev, harryDevPath, lillyDevPath;
};

}  // namespace td
