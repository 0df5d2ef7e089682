#pragma once
// Day 1's bindings of the level director (the greeting, the department tour with the
// designer and the boss, the walk to the boss's seat, the posted job ads), and the counters
// its script keeps. The scene data names them by these field names (data/scenes/day1.scene).
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

struct Day1Bindings {
    Ref<GameObject> mainTalk, talkDialog, Level1origCam, designRef, bossRef, desinerPos, bossPosition;
    std::vector<std::string> level1Conversation;
    std::vector<Clip> level1ConversationClip;
    std::vector<std::string> level1EndConvo;
    std::vector<Clip> level1EndConvoClip;
    Ref<AudioSource> convesationSource;
    Ref<GameObject> boss, designer;
    Ref<GameObject> bossCam;
    RefList<GameObject> deptCam;
    RefList<GameObject> pathsall;
    Ref<GameObject> talkDialogSeperate, secondtxtType, skipBtn, congratulation, level1data, bosstrigger;
    Ref<GameObject> door1, door2, door3;
    Ref<GameObject> bossSitView, bossbackView, bossOnchair, postbtn;  // the posted-ads panel: shared::adsPosted

    // Run-time counters, 0 / false when the day starts.
    int indexchat = 0;   // opening line counter; every dialogue line start advances it
    int camIndex = 0;    // tour stop counter
    int camIndex1 = 0;   // closing line counter; every generic and closing line end advances it
    bool deptCamTrue = false;
    // The introduction was skipped: the guides may still be on their way to a stop, and their
    // arrival must not start the tour again behind the congratulation panel.
    bool level1Skipped = false;
};

}  // namespace td
