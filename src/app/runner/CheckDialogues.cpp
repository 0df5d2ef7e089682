// `twentydays --check` for what the dialogue boxes and the days rely on in the scene data:
// every identifier name a box will look up exists, follow-up lists are as long as the box
// says, each day's row of the per-day check (game/level/DayChecks.h) holds, and the lines
// are the right day's: every box types its own day's lines (a box of day 7 bound to day 5's
// would greet the developers with the designers' names), and each closing line of day 1's
// tour is one the timed-lines table measures for its slot.
#include <functional>

#include "app/runner/GameScenes.h"
#include "app/runner/LineDay.h"
#include "app/runner/TimedLines.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/TextTyperGeneric.h"
#include "game/dialogue/TourTiming.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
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
        report(obj, "TextTyperGeneric.nextTxts",
               "has " + std::to_string(box.nextTxts.size()) + " entries, totalIndex asks for " + std::to_string(need));
    if (box.nextTxtsClip.size() < need)
        report(
            obj, "TextTyperGeneric.nextTxtsClip",
            "has " + std::to_string(box.nextTxtsClip.size()) + " entries, totalIndex asks for " + std::to_string(need));
    if (!box.languageCheck) return;
    if (!box.scndTimeinfun && !names.knows(box.languageId))
        report(obj, "TextTyperGeneric.languageId", "'" + box.languageId + "' names no text identifier");
    checkNames(report, names, obj, "TextTyperGeneric.nextTxts", box.nextTxts, need);
}

void visitTree(GameObject& obj, const std::function<void(GameObject&)>& fn) {
    fn(obj);
    for (const auto& child : obj.children()) visitTree(*child, fn);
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
                   "'" + name + "' is a line of day " + std::to_string(owner) + ", in a box of day " +
                       std::to_string(day));
    };
    if (!box.scndTimeinfun) checkName("TextTyperGeneric.languageId", box.languageId);
    const auto need = static_cast<std::size_t>(box.secondtxt && box.totalIndex > 0 ? box.totalIndex : 0);
    for (std::size_t i = 0; i < need && i < box.nextTxts.size(); ++i)
        checkName("TextTyperGeneric.nextTxts entry " + std::to_string(i), box.nextTxts[i]);
}

// Day 1's own boxes take their lines from the director's lists.
void checkDayOneLinesAreDayOnes(const Reporter& report, const LevelControl& lc) {
    for (const auto& [field, list] : {std::pair{"LevelControl.level1Conversation", &lc.level1Conversation},
                                      std::pair{"LevelControl.level1EndConvo", &lc.level1EndConvo}})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const int owner = storyDayOf((*list)[i]); owner != 0 && owner != 1)
                report(lc.object(), field,
                       "entry " + std::to_string(i) + " '" + (*list)[i] + "' is a line of day " +
                           std::to_string(owner) + ", among day 1's lines");
}

void checkLinesAreTheirDays(const Reporter& report, const LevelControl& lc) {
    checkClosingLinesAreTimed(report, lc);
    checkDayOneLinesAreDayOnes(report, lc);
    for (std::size_t i = 0; i < lc.levels.size(); ++i)
        if (GameObject* root = lc.levels.at(static_cast<long long>(i)))
            visitTree(*root, [&](GameObject& obj) {
                if (const auto* box = obj.get<TextTyperGeneric>()) checkBoxDay(report, *box, static_cast<int>(i) + 1);
            });
}

void checkDialogues(const std::string& dataDir, std::vector<std::string>& faults) {
    const TextTables names(shownWordIds(), languageFileCodes(), kEnglishIndex, nullptr, gameTextNames());
    TextTables texts(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr, gameTextNames());
    std::vector<std::string> tableFaults;  // the texts check reports these
    texts.load(dataDir + "/text", tableFaults);
    visitGameScenes(dataDir, [&](const std::string& fileName, const std::vector<GameObject*>& roots) {
        const Reporter report{"scenes/" + fileName, faults};
        const LevelControl* director = nullptr;
        for (GameObject* root : roots)
            visitTree(*root, [&](GameObject& obj) {
                for (const auto& c : obj.components()) {
                    if (auto* box = dynamic_cast<TextTyperGeneric*>(c.get())) checkGenericBox(report, names, *box);
                    if (auto* lc = dynamic_cast<LevelControl*>(c.get())) director = lc;
                }
            });
        if (!director) return;
        const DayCheckContext context{
            *director,
            {roots.begin(), roots.end()},
            texts,
            [&](const std::string& name) { return names.knows(name); },
            [&](const GameObject& obj, const std::string& field, const std::string& message) {
                report(obj, field, message);
            },
        };
        checkDays(context);
        checkLinesAreTheirDays(report, *director);
    });
}

}  // namespace

TD_DATA_CHECK(dialogues, "dialogues", checkDialogues);

}  // namespace td
