#pragma once
// The bindings of the days on which the player meets the staff hired earlier: day 8's four
// introductions, day 9's employee of the month, day 10's speech with applause and day 11's
// visit from Jack. The scene data names them by these field names (data/scenes/day8.scene
// ... day11.scene).
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct TeamDaysBindings {
    // Day 8: the walk to the boss, then the four newcomers, one after another.
    Ref<GameObject> day8start, day8completed, startPanellvl8, camAnim, arrowlvl8, bossViewlvl8, devBossfrontlvl8,
        convoPanellvl8, hrreturn;
    Ref<GameObject> introcandid1, introcandid2, introcandid3, introcandid4, returnPathlvl8;
    Ref<GameObject> firstIntro, secondIntro, thirdIntro, fourthIntro;
    // Day 9: the walk to the boss, the HR desk, the data sent and the employee of the month.
    Ref<GameObject> day9start, startPanellvl9, camAnimlvl9, arrowlvl9, bossViewlvl9, devBossfrontlvl9, convoPanellvl9;
    Ref<GameObject> arrowTohr, hrSitViewlvl9, hrOnchairlvl9, postbtnhrlvl9, datasendNoti, employMnth;
    // Day 10: the staff who applaud the boss's speech (a row of the speech days).
    Ref<GameObject> freyalvl10, jacklvl10, lillylvl10, harrylvl10;
    // Day 11: Jack's visit to the HR desk.
    Ref<GameObject> day11start, day11completed, hrCam11, cutCam11, orignalJack, walkingJack, level11Chat,
        returnPathlvl11;
};

}  // namespace td
