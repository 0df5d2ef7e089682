#include "game/world/playercheck.h"
#include "game/state/SavedKeys.h"

#include <string>
#include <utility>

#include "game/world/FormActive.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Store.h"

namespace td {

TD_COMPONENT(playercheck) {}
TD_RUN_STATE(playercheckFormIndex, playercheck::formIndex = 0);

namespace {

std::vector<playercheck::ZoneRow>& zoneRows() {
    static std::vector<playercheck::ZoneRow> rows;
    return rows;
}

// The days whose fourth hand-out completes the distribution, by saved level index.
struct FormDay {
    int levelNo;
    std::string_view completionStep;
};
std::vector<FormDay>& formDays() {
    static std::vector<FormDay> days;
    return days;
}
constexpr int kFormsPerDay = 4;

}  // namespace

const std::vector<playercheck::ZoneRow>& playercheck::zoneTable() { return zoneRows(); }

// Every step a row names must be one of the director's: a misspelt row is found when the
// program starts (`twentydays --check`), not when a player walks into the zone.
bool playercheck::addZone(std::string_view tag, std::string_view step, std::source_location where) {
    for (const ZoneRow& row : zoneRows())
        if (row.tag == tag) {
            Registry::get().addFault(placeOf(where) + ": the zone tag \"" + std::string(tag) +
                                     "\" is in the zone table already (step " + std::string(row.step) + ")");
            return false;
        }
    zoneRows().push_back({tag, step});
    Registry::get().requireStep("LevelControl", std::string(step), "the zone table (tag " + std::string(tag) + ")");
    return true;
}

bool playercheck::addFormDay(int levelNo, std::string_view completionStep) {
    formDays().push_back({levelNo, completionStep});
    Registry::get().requireStep("LevelControl", std::string(completionStep), "the form days' table");
    return true;
}

void playercheck::onTriggerEnter(GameObject& zone) {
    // Each row is its own test and reads the tag afresh: a step may change the scene.
    for (const ZoneRow& row : zoneRows())
        if (zone.tag() == row.tag) engine().callInstance("LevelControl", row.step);
    if (zone.tag() == "formgive") handOutForm(zone);
}

void playercheck::handOutForm(GameObject& zone) {
    if (auto* form = zone.get<FormActive>()) {
        activate(form->formToactive, true);
        if (form->writingAnim)
            if (auto* animator = form->writingAnim->get<Animator>()) {
                animator->setBool("writing", true);
                animator->setBool("sit", false);
            }
    } else {
        engine().warnOnce(this, "form zone " + zone.path() + " has no FormActive");
    }
    ++formIndex;
    log(std::to_string(formIndex));
    for (const FormDay& day : formDays())
        if (saved::read(engine().store(), saved::levelNo) == day.levelNo && formIndex == kFormsPerDay)
            engine().callInstance("LevelControl", day.completionStep);
    zone.setActive(false);
}

}  // namespace td
