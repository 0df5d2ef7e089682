// What day 1 needs of the scene data: its five opening and six closing lines, five stops
// with their cameras and paths, the boss's seat zone and the guides' walkers. Each of these
// would otherwise show as an empty line or a tour that stops half-way. (That the closing lines
// are short enough in every language to be typed before the tour moves on is a text check,
// over the table of lines on a clock, app/runner/TimedLines.h.)
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/world/FlyingAi.h"

namespace td {

namespace {

void checkNames(const DayCheckContext& cx, const std::string& field, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!cx.knowsText(list[i]))
            cx.report(cx.director.object(), field, "entry " + std::to_string(i) + " '" + list[i] + "' names no text identifier");
}

void checkLists(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    struct ListNeed {
        const char* field;
        std::size_t have, need;
    };
    const ListNeed lists[] = {
        {"LevelControl.level1Conversation", lc.level1Conversation.size(), 5},
        {"LevelControl.level1ConversationClip", lc.level1ConversationClip.size(), 5},
        {"LevelControl.level1EndConvo", lc.level1EndConvo.size(), 6},
        {"LevelControl.level1EndConvoClip", lc.level1EndConvoClip.size(), 6},
        {"LevelControl.deptCam", lc.deptCam.size(), 5},
        {"LevelControl.pathsall", lc.pathsall.size(), 5},
    };
    for (const ListNeed& l : lists)
        if (l.have < l.need)
            cx.report(lc.object(), l.field, "has " + std::to_string(l.have) + " entries, day 1 needs " + std::to_string(l.need));
    checkNames(cx, "LevelControl.level1Conversation", lc.level1Conversation);
    checkNames(cx, "LevelControl.level1EndConvo", lc.level1EndConvo);
}

// The boss stops on the second-to-last waypoint of each leg and hands the camera over; the
// designer stops on the last.
void checkGuides(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    struct Guide {
        const Ref<GameObject>& who;
        const char* field;
        bool boss;
    };
    for (const Guide& g : {Guide{lc.boss, "LevelControl.boss", true}, Guide{lc.designer, "LevelControl.designer", false}}) {
        if (!g.who) continue;
        const auto* walker = g.who->get<FlyingAi>();
        if (!walker) {
            cx.report(lc.object(), g.field, "has no FlyingAi walker");
            continue;
        }
        if (walker->enabled()) cx.report(*g.who, "FlyingAi.enabled", "must be false: the tour enables it");
        const bool flagsRight = g.boss ? walker->secondLastpos && walker->functionon : walker->lastPost;
        if (!flagsRight)
            cx.report(*g.who, "FlyingAi", g.boss ? "the boss's walker needs secondLastpos and functionon"
                                                 : "the designer's walker needs lastPost");
    }
}

}  // namespace

TD_DAY_NEEDS(day1, DayNeeds{
    .day = 1,
    .bindings = {"mainTalk", "talkDialog", "Level1origCam", "designRef", "bossRef", "desinerPos", "bossPosition",
                 "convesationSource", "boss", "designer", "bossCam", "deptCam", "pathsall", "talkDialogSeperate",
                 "secondtxtType", "skipBtn", "congratulation", "level1data", "bosstrigger", "door1", "door2", "door3",
                 "bossSitView", "bossbackView", "bossOnchair", "postbtn", "adsPosted"},
    .startHidden = {"mainTalk", "bossCam", "deptCam", "talkDialogSeperate", "skipBtn", "congratulation", "bosstrigger",
                    "bossSitView", "bossbackView", "bossOnchair", "postbtn", "adsPosted"},
    .zoneTags = {"bossseat"},
    .buttonSteps = {"SkipLevel1", "Level1ConrolActive", "PostAdButton", "Day1Completed"},
    .endFlags = {},
    .extra = [](const DayCheckContext& cx) {
        checkLists(cx);
        checkGuides(cx);
    },
});

}  // namespace td
