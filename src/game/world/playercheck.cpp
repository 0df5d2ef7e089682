#include "game/world/playercheck.h"
#include "game/state/SavedKeys.h"

#include <string>

#include "game/world/FormActive.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Store.h"

namespace td {

TD_COMPONENT(playercheck) {}
TD_RUN_STATE(playercheckFormIndex, playercheck::formIndex = 0);

const playercheck::ZoneRow playercheck::kZoneTable[22] = {
    {"bossseat", "Level1ConrolDisActive"},
    {"hrseat", "Level3ConrolDisActive"},
    {"hrseat13", "Level13ConrolDisActive"},
    {"hrseat17", "Level17ConrolDisActive"},
    {"hrseatlvl4", "Level4ConrolDisActive"},
    {"hrseatlvl6", "Level6ConrolDisActive"},
    {"hrseatlvl18", "Level18ConrolDisActive"},
    {"hrboss", "bossSittingView"},
    {"hrboss12", "bossSittingView12"},
    {"hrboss13", "bossSittingView13"},
    {"hrboss16", "bossSittingView16"},
    {"hrboss17", "bossSittingView17"},
    {"hrboss20", "bossSittingView20"},
    {"hrshopping", "Level16Shopping"},
    {"hrlvl9", "Level9HRControl"},
    {"cginstruction", "CgInstructionStart"},
    {"cgsitting", "CgSittingStart"},
    {"devboss", "bossSittingViewDev"},
    {"bosslvl9", "bossSittingViewLvl9"},
    {"devbosslvl8", "bossSittingViewLvl8"},
    {"devinstruction", "DevInstructionStart"},
    {"devsitting", "DevSittingStart"},
};

namespace {

// The days whose fourth hand-out completes the distribution, by saved level index.
struct FormDay {
    int levelNo;
    const char* completionStep;
};
constexpr FormDay kFormDays[] = {
    {3, "FormDistributionDone"},      // day 4, design
    {5, "FormDistributionDoneDev"},   // day 6, development
    {17, "FormDistributionDoneQA"},   // day 18, quality assurance
};
constexpr int kFormsPerDay = 4;

// Every step the two tables name must be one of the director's: a misspelt row is found when
// the program starts (`twentydays --check`), not when a player walks into the zone.
[[maybe_unused]] const bool kTableStepsRequired = [] {
    for (const playercheck::ZoneRow& row : playercheck::kZoneTable)
        Registry::get().requireStep("LevelControl", std::string(row.step), "the zone table (tag " + std::string(row.tag) + ")");
    for (const FormDay& day : kFormDays)
        Registry::get().requireStep("LevelControl", day.completionStep, "the form days' table");
    return true;
}();

}  // namespace

void playercheck::onTriggerEnter(GameObject& zone) {
    // Each row is its own test and reads the tag afresh: a step may change the scene.
    for (const ZoneRow& row : kZoneTable)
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
    for (const FormDay& day : kFormDays) {
        if (saved::read(engine().store(), saved::levelNo) == day.levelNo && formIndex == kFormsPerDay) engine().callInstance("LevelControl", day.completionStep);
    }
    zone.setActive(false);
}

}  // namespace td
