// `twentydays --check` for what the dialogue boxes and day 1 rely on in the scene data: every
// identifier name a box will look up exists, follow-up lists are as long as the box says,
// and day 1 has its five opening lines, six closing lines, five stops and the boss's seat.
// Each of these would otherwise show as an empty line or a tour that stops half-way. Day 1's
// closing lines must also be short enough, in every language, to be typed to their end before
// the tour moves on; a longer one is cut off mid-sentence.
#include <cmath>

#include "app/runner/GameScenes.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/TextTyperGeneric.h"
#include "game/dialogue/Utf16Steps.h"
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

std::string seconds(double s) {
    const long tenths = std::lround(s * 10.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

// Each closing line as every language shows it, against the time the tour gives it: the
// department lines until the guides leave their stop, the last line until the congratulation
// panel hides its box.
void checkClosingLineLengths(const Reporter& report, TextTables& texts, const LevelControl& lc) {
    const std::vector<std::string> codes = languageFileCodes();
    const auto stops = static_cast<std::size_t>(tour::kStops);
    for (std::size_t i = 0; i < lc.level1EndConvo.size() && i <= stops; ++i) {
        const bool atAStop = i < stops;
        const double time = atAStop ? tour::kSecondsForALineAtAStop : tour::kSecondsForTheLastLine;
        const std::size_t most = tour::unitsTypedWithin(time);
        const std::string& name = lc.level1EndConvo[i];
        for (std::size_t lang = 0; lang < codes.size(); ++lang) {
            texts.selectLanguage(static_cast<int>(lang));
            const std::size_t units = utf16Length(texts.textOf(name));
            if (units <= most) continue;
            const char* until = atAStop ? "before the guides leave the stop" : "before the congratulation panel hides it";
            report(lc.object(), "LevelControl.level1EndConvo",
                   "entry " + std::to_string(i) + " '" + name + "' in text/" + codes[lang] + ".json is " +
                       std::to_string(units) + " UTF-16 units long; at most " + std::to_string(most) +
                       " are typed in the " + seconds(time) + " " + until);
        }
    }
}

void checkDialogues(const std::string& dataDir, std::vector<std::string>& faults) {
    const TextTables names(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    TextTables texts(wordIdTable(), languageFileCodes(), kEnglishIndex, nullptr);
    std::vector<std::string> tableFaults;  // the texts check reports these
    texts.load(dataDir + "/text", tableFaults);
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        const Reporter report{"scenes/" + fileName, faults};
        for (const auto& c : obj.components()) {
            if (auto* box = dynamic_cast<TextTyperGeneric*>(c.get())) checkGenericBox(report, names, *box);
            if (auto* lc = dynamic_cast<LevelControl*>(c.get())) {
                checkDayOne(report, names, *lc);
                checkClosingLineLengths(report, texts, *lc);
            }
        }
    });
}

}  // namespace

TD_DATA_CHECK(dialogues, "dialogues", checkDialogues);

}  // namespace td
