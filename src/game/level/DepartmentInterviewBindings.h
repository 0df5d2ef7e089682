#pragma once
// The department interview days' bindings of the level director (days 4, 6 and 18: four
// candidates arrive, the player hands each a form, reviews the four forms at the HR desk and
// watches the boss interview them one at a time; from the second on the player can hire).
// The scene data names them by these field names (data/scenes/day4.scene, day6.scene,
// day18.scene); the run-time counter of the script is the last field.
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"

namespace td {

struct DepartmentInterviewBindings {
    // Day 4, design.
    Ref<GameObject> day4start, camenterancelvl4, candid1, candid2, candid3, candid4;
    Ref<GameObject> playerPoslvl4, lvl4startPanel;
    Ref<GameObject> candid1zone, candid2zone, candid3zone, candid4zone, lvl4ObjPanel, hrsitZone;
    Ref<GameObject> hrsitting, nxtBtncg, proceedBtn, proceedPanel;
    Ref<Material> cgCandidate;
    Ref<GameObject> bossCamlvl4, cgcandidate1, cgcandidate2, cgcandidate3, cgcandidate4, level4Path, level4Pathreturn;
    Ref<GameObject> nxtBtnBoss, hireBtnlvl4, doneInterview, congratspanelCandidateCg;
    // Day 6, development.
    Ref<GameObject> day6start, camenterancelvl6, candid1Dev, candid2Dev, candid3Dev, candid4Dev, lvl6startPanel;
    Ref<GameObject> candid1zoneDev, candid2zoneDev, candid3zoneDev, candid4zoneDev, lvl6ObjPanel, devsitZone;
    Ref<GameObject> hrsittingDev, nxtBtnDev, proceedBtnDev, proceedPanelDev;
    Ref<Material> devCandidate;
    Ref<GameObject> bossCamlvl6, devcandidate1, devcandidate2, devcandidate3, devcandidate4, level6Path, level6Pathreturn;
    Ref<GameObject> nxtBtnBossDev, hireBtnlvl6, doneInterviewDev, congratspanelCandidateDev;
    // Day 18, quality assurance.
    Ref<GameObject> day18start, camenterancelvl18, candid1QA, candid2QA, candid3qa, candid4qa, lvl18startPanel;
    Ref<GameObject> candid1zoneqa, candid2zoneqa, candid3zoneqa, candid4zoneqa, lvl18ObjPanel, qasitZone;
    Ref<GameObject> hrsittingDev18, nxtBtnDev18, proceedBtnqa, proceedPanelDev18;
    Ref<Material> qaCandidate;
    Ref<GameObject> bossCamlvl18, qacandidate1, qacandidate2, qacandidate3, qacandidate4;
    Ref<GameObject> nxtBtnBossDev18, hireBtnlvl18, doneInterviewqa, congratspanelCandidateQA;

    // Counts the review's touches (1, 2, 3, then back to 0) and then the interviews' (1, 2,
    // 3, and on); 0 when the day starts.
    int indexLvl4 = 0;
};

}  // namespace td
