#pragma once
// The boss's interview days' bindings of the level director (days 2 and 14: the boss at his
// desk interviews two candidates, the player reads their CVs, sends the first away and hires
// the second). The scene data names them by these field names (data/scenes/day2.scene,
// day14.scene); the boss at the desk, the day-2 camera and the CV material are the
// director's core bindings.
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct BossInterviewBindings {
    // Day 2.
    Ref<GameObject> day2start, cvTxt, bossSitView2, bossbackView2, startInterviewBtn;
    Ref<GameObject> hrcandidate1walk, hrcandidate1, hrcandidate2walk, hrcandidate2;
    Ref<GameObject> nxtBtn, hireBtn;
    // Day 14.
    Ref<GameObject> day14start, cvTxt14, bossSitView14, bossbackView14, startInterviewBtn14;
    Ref<GameObject> cgcandidnew1walk, cgcandidnew1, cgcandidnew2walk, cgcandidnew2;
    Ref<GameObject> nxtBtn14, hireBtn14, congratspanelCandidate14;
    // Both days: the way out of the boss's office, and its door (the department days walk
    // their candidates through the same door).
    Ref<GameObject> returnPath, doorLvl4;
};

}  // namespace td
