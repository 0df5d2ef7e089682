// `twentydays --check` for what the dialogue boxes and day 1 rely on in the scene data: every
// identifier name a box will look up exists, follow-up lists are as long as the box says,
// and day 1 has its five opening lines, six closing lines, five stops and the boss's seat.
// Each of these would otherwise show as an empty line or a tour that stops half-way. Day 1's
// closing lines are each timed for their slot of the tour (the text check measures them), and
// every box types its own day's lines: a box of day 7 bound to day 5's would greet the
// developers with the designers' names.
#include "app/runner/GameScenes.h"
#include "app/runner/LineDay.h"
#include "app/runner/TimedLines.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/LevelControl.h"
#include "game/level/TourTiming.h"
#include "game/world/FlyingAi.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "services/TextTables.h"

namespace td {

namespace {

struct Reporter {
    std::string file;
    std::vector<std::string>& faults;
    void operator()(const GameObject& obj, const std::string& field, const std::string& message) const {
        faults.push_back(file + ": " + obj.path() + ": " + field + ": " + message);
    }
};

void checkNames(const Reporter& report, const TextTables& names, const GameObject& obj, const std::string& field,
                const std::vector<std::string>& list, std::size_t count) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
        if (!names.knows(list[i]))
            report(obj, field, "entry " + std::to_string(i) + " '" + list[i] + "' names no text identifier");
}

void checkGenericBox(const Reporter& report, const TextTables& names, const TextTyperGeneric& box) {
    const GameObject& obj = box.object();
    const auto need = static_cast<std::size_t>(box.secondtxt && box.totalIndex > 0 ? box.totalIndex : 0);
    if (box.nextTxts.size() < need)
        report(obj, "TextTyperGeneric.nextTxts", "has " + std::to_string(box.nextTxts.size()) + " entries, totalIndex asks for " +
                                                     std::to_string(need));
    if (box.nextTxtsClip.size() < need)
        report(obj, "TextTyperGeneric.nextTxtsClip",
               "has " + std::to_string(box.nextTxtsClip.size()) + " entries, totalIndex asks for " + std::to_string(need));
    if (!box.languageCheck) return;
    if (!box.scndTimeinfun && !names.knows(box.languageId))
        report(obj, "TextTyperGeneric.languageId", "'" + box.languageId + "' names no text identifier");
    checkNames(report, names, obj, "TextTyperGeneric.nextTxts", box.nextTxts, need);
}

bool hasZoneTagged(const GameObject& obj, const std::string& tag) {
    if (obj.tag() == tag)
        for (const auto& c : obj.components())
            if (auto* col = dynamic_cast<const Collider*>(c.get()); col && col->isTrigger) return true;
    for (const auto& child : obj.children())
        if (hasZoneTagged(*child, tag)) return true;
    return false;
}

// Day 1's scene data as its script needs it.
void checkDayOne(const Reporter& report, const TextTables& names, const LevelControl& lc) {
    const GameObject& obj = lc.object();
    if (lc.level1Conversation.empty() && lc.level1EndConvo.empty()) return;  // no day 1 in this scene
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
            report(obj, l.field, "has " + std::to_string(l.have) + " entries, day 1 needs " + std::to_string(l.need));
    checkNames(report, names, obj, "LevelControl.level1Conversation", lc.level1Conversation, lc.level1Conversation.size());
    checkNames(report, names, obj, "LevelControl.level1EndConvo", lc.level1EndConvo, lc.level1EndConvo.size());
    if (lc.bosstrigger && !hasZoneTagged(*lc.bosstrigger, "bossseat"))
        report(obj, "LevelControl.bosstrigger", "holds no trigger zone tagged \"bossseat\"");
    struct Guide {
        const Ref<GameObject>& who;
        const char* field;
        bool boss;
    };
    for (const Guide& g : {Guide{lc.boss, "LevelControl.boss", true}, Guide{lc.designer, "LevelControl.designer", false}}) {
        if (!g.who) continue;
        const auto* walker = g.who->get<FlyingAi>();
        if (!walker) {
            report(obj, g.field, "has no FlyingAi walker");
            continue;
        }
        if (walker->enabled()) report(*g.who, "FlyingAi.enabled", "must be false: the tour enables it");
        const bool flagsRight = g.boss ? walker->secondLastpos && walker->functionon : walker->lastPost;
        if (!flagsRight)
            report(*g.who, "FlyingAi", g.boss ? "the boss's walker needs secondLastpos and functionon"
                                             : "the designer's walker needs lastPost");
    }
}

// Day 1's closing lines are typed while the tour moves on by the clock: the text check measures
// the lines the timed-lines table names, so each line the tour speaks has to be the one timed
// for its slot.
void checkClosingLinesAreTimed(const Reporter& report, const LevelControl& lc) {
    const auto stops = static_cast<std::size_t>(tour::kStops);
    for (std::size_t i = 0; i < lc.level1EndConvo.size() && i <= stops; ++i) {
        const double given = i < stops ? tour::kSecondsForALineAtAStop : tour::kSecondsForTheLastLine;
        const std::string& name = lc.level1EndConvo[i];
        const TimedLines* row = timedLinesOf(name);
        if (!row || row->seconds != given)
            report(lc.object(), "LevelControl.level1EndConvo",
                   "entry " + std::to_string(i) + " '" + name +
                       "' is typed while the tour moves on, but the timed-lines table does not time it for its slot");
    }
}

// Every box under day N's root types day N's lines (or shared ones).
void checkBoxDay(const Reporter& report, const TextTyperGeneric& box, int day) {
    if (!box.languageCheck) return;
    auto checkName = [&](const std::string& field, const std::string& name) {
        const int owner = storyDayOf(name);
        if (owner != 0 && owner != day)
            report(box.object(), field,
                   "'" + name + "' is a line of day " + std::to_string(owner) + ", in a box of day " + std::to_string(day));
    };
    if (!box.scndTimeinfun) checkName("TextTyperGeneric.languageId", box.languageId);
    const auto need = static_cast<std::size_t>(box.secondtxt && box.totalIndex > 0 ? box.totalIndex : 0);
    for (std::size_t i = 0; i < need && i < box.nextTxts.size(); ++i)
        checkName("TextTyperGeneric.nextTxts entry " + std::to_string(i), box.nextTxts[i]);
}

void checkBoxesOfDay(const Reporter& report, const GameObject& obj, int day) {
    if (const auto* box = obj.get<TextTyperGeneric>()) checkBoxDay(report, *box, day);
    for (const auto& child : obj.children()) checkBoxesOfDay(report, *child, day);
}

// Day 1's own boxes take their lines from the director's lists.
void checkDayOneLinesAreDayOnes(const Reporter& report, const LevelControl& lc) {
    for (const auto& [field, list] : {std::pair{"LevelControl.level1Conversation", &lc.level1Conversation},
                                      std::pair{"LevelControl.level1EndConvo", &lc.level1EndConvo}})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const int owner = storyDayOf((*list)[i]); owner != 0 && owner != 1)
                report(lc.object(), field,
                       "entry " + std::to_string(i) + " '" + (*list)[i] + "' is a line of day " + std::to_string(owner) +
                           ", among day 1's lines");
}

void checkDialogues(const std::string& dataDir, std::vector<std::string>& faults) {
    TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    names.addGameTexts(gameTextNames());
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        const Reporter report{"scenes/" + fileName, faults};
        for (const auto& c : obj.components()) {
            if (auto* box = dynamic_cast<TextTyperGeneric*>(c.get())) checkGenericBox(report, names, *box);
            if (auto* lc = dynamic_cast<LevelControl*>(c.get())) {
                checkDayOne(report, names, *lc);
                checkClosingLinesAreTimed(report, *lc);
                checkDayOneLinesAreDayOnes(report, *lc);
                for (std::size_t i = 0; i < lc->levels.size(); ++i)
                    if (const GameObject* root = lc->levels.at(static_cast<long long>(i)))
                        checkBoxesOfDay(report, *root, static_cast<int>(i) + 1);
            }
        }
    });
}

}  // namespace

TD_DATA_CHECK(dialogues, "dialogues", checkDialogues);

}  // namespace td
