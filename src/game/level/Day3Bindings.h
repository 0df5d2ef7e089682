#pragma once
// Day 3's bindings of the level director (HR walks in and sits down, the boss talks, the
// player walks to the HR desk and posts the job ads). The HR desk view, the post button and
// the completion cards are shared with the days that reuse day 3's post flow (13 and 17), so
// those objects stand outside every day root. The scene data names them by these field names
// (data/scenes/day3.scene).
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct Day3Bindings {
    // Opening: the title, HR walking in through the entrance, the boss's camera.
    Ref<GameObject> day3start, hrlvl3start, camenterance, camBoss, hrStart, pathSecond, lvl3sittHr;
    Ref<GameObject> convoPanel, bossAnimlvl3;
    // The walk to the desk.
    Ref<GameObject> playerPoslvl3, basicZonelvl3;
    // At the desk (hrSitView and postbtnhr are shared with later days).
    Ref<GameObject> hrSitView, hrOnchair, postbtnhr;
    // The completion cards that Day3Completed chooses between by the saved level index.
    Ref<GameObject> postbtnlvl3, day3txt, day13completed;
};

}  // namespace td
