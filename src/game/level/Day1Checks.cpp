// What day 1 needs of the scene data: its five opening and six closing lines, five stops
// with their cameras and paths, the boss's seat zone and the guides' walkers. Each of these
// would otherwise show as an empty line or a tour that stops half-way. (That the closing lines
// are short enough in every language to be typed before the tour moves on is a text check,
// over the table of lines on a clock, app/runner/TimedLines.h.)
#include "game/dialogue/TourTiming.h"
#include "game/level/Day1.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/world/FlyingAi.h"

namespace td {

namespace {

void checkNames(const DayCheckContext& cx, const std::string& field, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!cx.knowsText(list[i]))
            cx.report(cx.director.object(), field,
                      "entry " + std::to_string(i) + " '" + list[i] + "' names no text identifier");
}

void checkLists(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    struct ListNeed {
        const char* field;
        std::size_t have, need;
    };
    constexpr auto opening = static_cast<std::size_t>(tour::kOpeningLines);
    constexpr auto closing = static_cast<std::size_t>(tour::kClosingLines);
    constexpr auto stops = static_cast<std::size_t>(tour::kStops);
    const ListNeed lists[] = {
        {"LevelControl.level1Conversation", lc.level1Conversation.size(), opening},
        {"LevelControl.level1ConversationClip", lc.level1ConversationClip.size(), opening},
        {"LevelControl.level1EndConvo", lc.level1EndConvo.size(), closing},
        {"LevelControl.level1EndConvoClip", lc.level1EndConvoClip.size(), closing},
        {"LevelControl.deptCam", lc.deptCam.size(), stops},
        {"LevelControl.pathsall", lc.pathsall.size(), stops},
    };
    for (const ListNeed& l : lists)
        if (l.have < l.need)
            cx.report(lc.object(), l.field,
                      "has " + std::to_string(l.have) + " entries, day 1 needs " + std::to_string(l.need));
    checkNames(cx, "LevelControl.level1Conversation", lc.level1Conversation);
    checkNames(cx, "LevelControl.level1EndConvo", lc.level1EndConvo);
}

// The boss stops on the second-to-last waypoint of each leg and hands the camera over; the
// designer stops on the last.
void checkGuides(const DayCheckContext& cx, const day1::Day1& d) {
    const LevelControl& lc = cx.director;
    struct Guide {
        const Binding& who;
        bool boss;
    };
    for (const Guide& g : {Guide{d.bossGuide, true}, Guide{d.designerGuide, false}}) {
        const Ref<GameObject>& who = lc[g.who];
        if (!who) continue;
        const auto* walker = who->get<FlyingAi>();
        if (!walker) {
            cx.report(lc.object(), std::string("LevelControl.") + g.who.name(), "has no FlyingAi walker");
            continue;
        }
        if (walker->enabled()) cx.report(*who, "FlyingAi.enabled", "must be false: the tour enables it");
        const bool flagsRight = g.boss ? walker->secondLastpos && walker->functionon : walker->lastPost;
        if (!flagsRight)
            cx.report(*who, "FlyingAi",
                      g.boss ? "the boss's walker needs secondLastpos and functionon"
                             : "the designer's walker needs lastPost");
    }
}

}  // namespace

void day1::checkDay1(const DayCheckContext& cx, const Day1& d) {
    checkLists(cx);
    checkGuides(cx, d);
}

}  // namespace td
