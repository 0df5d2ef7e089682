// `twentydays --check` for what the dialogue boxes and the days rely on in the scene data:
// every identifier name a box will look up exists, follow-up lists are as long as the box
// says, and each day's row of the per-day check (game/level/DayChecks.h) holds.
#include <functional>

#include "app/runner/GameScenes.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/LevelControl.h"
#include "game/level/DayChecks.h"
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

void visitTree(GameObject& obj, const std::function<void(GameObject&)>& fn) {
    fn(obj);
    for (const auto& child : obj.children()) visitTree(*child, fn);
}

void checkDialogues(const std::string& dataDir, std::vector<std::string>& faults) {
    const TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    TextTables texts(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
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
            [&](const GameObject& obj, const std::string& field, const std::string& message) { report(obj, field, message); },
        };
        checkDays(context);
    });
}

}  // namespace

TD_DATA_CHECK(dialogues, "dialogues", checkDialogues);

}  // namespace td
