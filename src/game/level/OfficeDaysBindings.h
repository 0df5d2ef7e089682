#pragma once
// The office conversation days' bindings of the level director: the boss talks of days 12
// and 13, the walk-and-talk days 16, 17 and 20 (to the boss, then the shop, the HR desk or
// the conference) and the speeches of days 15 and 19. The scene data names them by these
// field names (data/scenes/day12.scene ... day20.scene).
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct OfficeDaysBindings {
    // Days 12 and 13: a title, a start panel, the walk to the boss and the talk with him.
    Ref<GameObject> day12start, day12completed, startPanellvl12, cutCam12, bossView12, arrowlvl12, playerPoslvl12,
        hrBossfront12, convoPanellvl12;
    Ref<GameObject> day13start, startPanellvl13, cutCam13, bossView13, hrSitView13, arrowlvl13, playerPoslvl13,
        player13, hrBossfront13, basicZonelvl13, hrOnchair13, convoPanellvl13;

    // Days 16, 17 and 20: an instruction panel, the talk with the boss, then the errand.
    Ref<GameObject> day16start, lvl16startInstruction, camAnim16, bossView16, arrowlvl16, arrowlvl16end, hrBossfront16,
        shoppingItem, convoPanellvl16;
    Ref<GameObject> day17start, lvl17startInstruction, camAnim17, camBoss17, basicZonelvl17, arrowlvl17end, lvl17sittHr,
        hrOnchair17, postbtnhr17, convoPanel17;
    Ref<GameObject> day20start, lvl20startInstruction, camAnim20, camBoss20, basicZonelvl20, lvl20sittHr, conference20,
        allEmployee20, convoPanel20, hrSpeak20, hrOnchair20, postbtnhr20;

    // Days 15 and 19: the HR manager's speech, seen through a camera.
    Ref<GameObject> day15start, startPanellvl15, camActual15, lvl15Gamecam, hrSpeak;
    Ref<GameObject> day19start, startPanellvl19, camActual19, lvl19Gamecam, hrSpeak19;
};

}  // namespace td
