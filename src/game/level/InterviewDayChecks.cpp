// What the interview days (2, 14; 4, 6, 18) need of the scene data: their bindings, hidden
// until the script shows them; their buttons, zones and forms; candidates whose walks end on
// the seat their seated figure takes before the script swaps the two, in the same clothes;
// and sheets that show the day's material. Each would otherwise show as a day that stands
// still, a candidate who pops from one place to another or changes clothes on the chair, or
// a blank sheet.
#include <cmath>
#include <string>
#include <vector>

#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/world/FlyingAiGeneric.h"
#include "game/world/FormActive.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

namespace td {

namespace {

// The limit for a walk on the boss days: a candidate still on the way after this time would be
// replaced by the seated figure in mid-walk.
constexpr double kBossSeatAfter = 4.0;   // from a candidate setting off to the seated figure
// Must follow `kControlsAfterCallIn` in DepartmentInterviews.cpp, also 4.0: the script shows the
// controls that long after the candidate sets off, and the check measures walks against this copy.
constexpr double kCallInControls = 4.0;  // from a department candidate's call to its controls
// A distance in scene units between the seat and the seated figure; anything larger would be seen
// as a jump at the swap.
constexpr float kSeatTolerance = 0.05f;

// Looks a director field up by its registered name and gives the first object it holds.
const GameObject* bindingOf(const DayCheckContext& cx, const std::string& field) {
    const FieldDef* def = cx.director.componentClass().field(field);
    // Null covers a name that is not registered and a field that does not hold objects, as well as
    // one with nothing bound. Callers mostly skip on null, because the names they pass are also in
    // the day's list of required bindings.
    if (!def || !def->objects) return nullptr;
    const auto objects = def->objects(cx.director);
    return objects.empty() ? nullptr : objects.front();
}

// How long a walker takes along `path` to its seat: it walks from its start waypoint to within
// the arrival radius of the second-to-last one.
double walkSeconds(const FlyingAiGeneric& walker, const GameObject& path) {
    // Made signed before the subtraction below: with fewer than two waypoints, `n - 2` on an
    // unsigned count would wrap to a huge number.
    const auto n = static_cast<int>(path.childCount());
    double length = 0.0;
    // Adds up the legs from `posNo` to the second-to-last waypoint. With five waypoints and
    // `posNo` 0 these are 0 to 1, 1 to 2 and 2 to 3; the leg to waypoint 4, the seat, is not
    // walked and so not counted.
    for (int i = walker.posNo; i + 1 <= n - 2; ++i)
        length += glm::length(path.child(static_cast<std::size_t>(i + 1))->transform().position() -
                              path.child(static_cast<std::size_t>(i))->transform().position());
    // The walker counts as arrived once inside the radius, so that much is taken off; a path
    // shorter than the radius gives zero and not a negative time.
    length = std::max(0.0, length - WaypointWalker::kArrivalRadius);
    // A walker with no speed never arrives. The huge value stands for that and fails every limit
    // used here, even the 1e9 given to arriving candidates, since the comparison is "at least".
    return walker.MoveSpeed > 0.0f ? length / walker.MoveSpeed : 1e9;
}

// A walking candidate that sits down on `path`'s seat within `seconds`.
void checkWalk(const DayCheckContext& cx, const GameObject& who, const std::string& field, const GameObject* path,
               double seconds) {
    // Without a walker there is nothing more to measure, so this ends the check; the two flags
    // below are reported without returning, so one run can list several faults.
    const auto* walker = who.get<FlyingAiGeneric>();
    if (!walker) {
        cx.report(who, field, "has no FlyingAiGeneric walker");
        return;
    }
    // A walker already enabled would set off when the scene starts and not when the script calls
    // it.
    if (walker->enabled()) cx.report(who, "FlyingAiGeneric.enabled", "must be false: the day enables it");
    if (!walker->sitting) cx.report(who, "FlyingAiGeneric.sitting", "must be true: the walk ends on a seat");
    // A null `path` means the walker's own waypoints, as the boss days and the arriving candidates
    // use it. A path given by the caller takes precedence.
    if (!path) path = walker->WayPoints.get();
    // Two waypoints from `posNo` on are the least that holds a walking target and a seat. With
    // `posNo` 1 and three waypoints the check passes and the measured length is zero.
    if (!path || static_cast<int>(path->childCount()) < walker->posNo + 2) {
        cx.report(who, "FlyingAiGeneric.WayPoints", "needs a path of at least posNo + 2 waypoints");
        return;
    }
    const double took = walkSeconds(*walker, *path);
    // Exactly on time is too late: 8 units left at speed 2 take 4.0 s, which is reported against a
    // limit of 4.0.
    if (took >= seconds)
        cx.report(who, field, "takes about " + std::to_string(took) + " s along " + path->name() + "; the day gives it " +
                                  std::to_string(seconds) + " s");
}

// Material names in slot order, for comparing two objects. An empty slot becomes an empty string
// so that later slots keep their place, and an object without a renderer gives an empty list.
std::vector<std::string> materialsOf(const GameObject& o) {
    std::vector<std::string> out;
    if (auto* mr = o.get<MeshRenderer>())
        for (const Material* m : mr->materials) out.push_back(m ? m->name() : "");
    return out;
}

// A boss day's walking candidate and its seated figure: one person, on one seat.
void checkCandidate(const DayCheckContext& cx, const std::string& walking, const std::string& seated) {
    const GameObject* walker = bindingOf(cx, walking);
    const GameObject* figure = bindingOf(cx, seated);
    if (!walker || !figure) return;  // reported as unbound bindings
    // The null path makes it measure the walker's own waypoints, since boss days name no separate
    // path.
    checkWalk(cx, *walker, "LevelControl." + walking, nullptr, kBossSeatAfter);
    // Compares names slot by slot, so the same materials in a different order are reported too.
    if (materialsOf(*walker) != materialsOf(*figure))
        cx.report(*figure, "MeshRenderer.materials", "must be " + walking + "'s: they are one person");
    // Looks the walker up again because `checkWalk` reports a missing one without stopping this
    // function. The count is tested first, as the index below would wrap on an empty path.
    if (const auto* w = walker->get<FlyingAiGeneric>(); w && w->WayPoints && w->WayPoints->childCount() > 0) {
        // The last waypoint is the seat itself, which the timed walk stops short of; the seated
        // figure has to be there when it takes over.
        const GameObject& seat = *w->WayPoints->child(w->WayPoints->childCount() - 1);
        if (glm::length(seat.transform().position() - figure->transform().position()) > kSeatTolerance)
            cx.report(*figure, "pos", "must be the seat at the end of " + walking + "'s walk");
    }
}

// Searches depth first, the object before its children, and returns the first match, so a second
// object of the same name further on is never looked at.
const GameObject* findNamed(const GameObject& o, const std::string& name) {
    if (o.name() == name) return &o;
    for (const auto& c : o.children())
        if (const GameObject* hit = findNamed(*c, name)) return hit;
    return nullptr;
}

// The day's sheets show its sheet material (declared with the atlas as its texture).
void checkSheets(const DayCheckContext& cx, const std::string& material, const std::vector<std::string>& sheets) {
    for (const std::string& name : sheets) {
        const GameObject* sheet = nullptr;
        // The first root with a match wins; the later roots are still visited but no longer
        // searched.
        for (const GameObject* root : cx.sceneRoots)
            if (!sheet) sheet = findNamed(*root, name);
        if (!sheet) {
            // There is no sheet to attach the report to, so it goes to the director's object, and
            // the remaining sheets are still checked.
            cx.report(cx.director.object(), "sheets", "the day shows its sheet on " + name + ", which the scene lacks");
            continue;
        }
        const auto* mr = sheet->get<MeshRenderer>();
        // Only slot 0 counts. A missing renderer, an empty material list and an empty slot all end
        // as null and share one report with a wrong name or a missing texture.
        const Material* m = mr && !mr->materials.empty() ? mr->material(0) : nullptr;
        if (!m || m->name() != material || m->texture.empty())
            cx.report(*sheet, "MeshRenderer.materials", "must show the day's sheet material " + material + " with its atlas");
    }
}

// The data of one boss day, filled by position. A binding goes into `names` if it must be hidden
// at the start and into `shown` if it must not be held to that; both lists must be bound.
struct BossDay {
    int day;
    std::vector<std::string> names;  // the day's own bindings, hidden at the start
    std::vector<std::string> shown;  // bound and live at the start
    std::vector<std::string> buttonSteps;
    // Both walks are checked in the same way, each against its own seated figure.
    std::pair<std::string, std::string> first, second;  // walking, seated
    std::string sheet;
};

// Turns a row into the day's needs. For day 2 that is 14 hidden names, 1 shown and 4 shared, 19
// bindings in all, of which only the 14 must start hidden.
DayNeeds bossNeeds(const BossDay& d) {
    DayNeeds n;
    n.day = d.day;
    n.bindings = d.names;
    n.bindings.insert(n.bindings.end(), d.shown.begin(), d.shown.end());
    // Needed by both boss days, so they are added here and not repeated in the rows; they are not
    // required to be hidden.
    for (const char* shared : {"returnPath", "doorLvl4", "bgTxt", "fadeIn"}) n.bindings.push_back(shared);
    n.startHidden = d.names;
    n.buttonSteps = d.buttonSteps;
    // Captures the row by value: the caller passes a temporary that is gone by the time the check
    // runs.
    n.extra = [d](const DayCheckContext& cx) {
        checkCandidate(cx, d.first.first, d.first.second);
        checkCandidate(cx, d.second.first, d.second.second);
        // Both boss days show their sheet with the same material, so its name is fixed here and
        // only the sheet object differs.
        checkSheets(cx, "hr", {d.sheet});
    };
    return n;
}

// The walking candidates and their seated figures are all among the hidden names, so neither of a
// pair may be visible before the script brings it in.
TD_DAY_NEEDS(day2, bossNeeds({2,
                              {"camCandidate", "bosslaptopHire", "bosssitting", "day2start", "cvTxt", "bossbackView2",
                               "startInterviewBtn", "hrcandidate1walk", "hrcandidate1", "hrcandidate2walk", "hrcandidate2",
                               "nxtBtn", "hireBtn", "congratspanelCandidate"},
                              {"bossSitView2"},
                              {"Level2Startproper", "StartInterview", "NextBnCandidate", "HireBtnCandidate"},
                              {"hrcandidate1walk", "hrcandidate1"},
                              {"hrcandidate2walk", "hrcandidate2"},
                              "cvSheet2"}));
// Unlike on day 2, the candidate camera is in the shown list here, so it must be bound but may be
// live at the start.
TD_DAY_NEEDS(day14, bossNeeds({14,
                               {"bosssitting14", "day14start", "cvTxt14", "bossbackView14", "startInterviewBtn14",
                                "cgcandidnew1walk", "cgcandidnew1", "cgcandidnew2walk", "cgcandidnew2", "nxtBtn14",
                                "hireBtn14", "congratspanelCandidate14"},
                               {"camCandidate14", "bossSitView14"},
                               {"Level14Startproper", "StartInterview14", "NextBnCandidate14", "HireBtnCandidate14"},
                               {"cgcandidnew1walk", "cgcandidnew1"},
                               {"cgcandidnew2walk", "cgcandidnew2"},
                               "cvSheet14"}));

// The data of one department day for the checks, separate from the script's own type of the same
// name. The step and binding names repeat those in DepartmentInterviews.cpp, so renaming one there
// means changing it here as well.
struct DepartmentDay {
    int day;
    std::vector<std::string> hidden;      // panels, buttons, zones and cameras
    // Bound but not required to be hidden, since the script only sets these candidates walking and
    // does not show them first. Their order must match `zones`.
    std::vector<std::string> arriving;    // present, walkers off
    std::vector<std::string> zones;       // the four hand-out zones
    std::vector<std::string> interviewed;
    // `inPath` is the way in for the first three interviewed candidates; the script sends the
    // fourth along `level4Path` on all three days.
    std::string inPath, deskTag, material;
    std::vector<std::string> buttonSteps, sheets;
};

// Each hand-out zone leaves its form on the table and sets its own candidate writing.
void checkHandOuts(const DayCheckContext& cx, const DepartmentDay& d) {
    // Zone and candidate are paired by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < d.zones.size() && i < d.arriving.size(); ++i) {
        const GameObject* zone = bindingOf(cx, d.zones[i]);
        if (!zone) continue;
        const auto* form = zone->get<FormActive>();
        // All three parts are needed by the lines below, which follow the form's reference, so an
        // incomplete zone is reported once and skipped.
        if (!form || !form->formToactive || !form->writingAnim) {
            cx.report(*zone, "FormActive", "needs its form and the candidate who fills it in");
            continue;
        }
        // A form visible from the start would lie on the table before the player has handed it
        // out.
        if (form->formToactive->activeSelf()) cx.report(*form->formToactive, "active", "the form must start hidden");
        // Compares the objects themselves and not their names, so two zones with each other's
        // candidates are both reported.
        if (form->writingAnim.get() != bindingOf(cx, d.arriving[i]))
            cx.report(*zone, "FormActive.writingAnim", "must be " + d.arriving[i] + ", the candidate beside the zone");
    }
}

// Builds a department day's needs. Day 4 lists 14 hidden names, 12 candidates and zones and 8
// shared ones; of these, the 14 and the 4 zones must start hidden.
DayNeeds departmentNeeds(const DepartmentDay& d) {
    DayNeeds n;
    n.day = d.day;
    n.bindings = d.hidden;
    for (const auto* list : {&d.arriving, &d.zones, &d.interviewed}) n.bindings.insert(n.bindings.end(), list->begin(), list->end());
    // On day 4 `inPath` is itself `level4Path`, so that name is listed twice.
    for (const std::string& shared : {d.inPath, std::string("level4Path"), std::string("level4Pathreturn"),
                                      std::string("playerPoslvl4"), std::string("doorLvl4"),
                                      std::string("player"), std::string("bgTxt"), std::string("fadeIn")})
        n.bindings.push_back(shared);
    n.startHidden = d.hidden;
    // The zones are kept apart from `hidden` so that they can be paired with the candidates, but
    // they must start hidden all the same: `ProperStart` shows them.
    n.startHidden.insert(n.startHidden.end(), d.zones.begin(), d.zones.end());
    // The hand-out tag is the same on each department day; only the desk has a tag of its own.
    n.zoneTags = {"formgive", d.deskTag};
    n.buttonSteps = d.buttonSteps;
    // The copy of the row also keeps alive the path name whose `c_str()` is used inside.
    n.extra = [d](const DayCheckContext& cx) {
        checkHandOuts(cx, d);
        // The script spaces arrivals by fixed waits and does not depend on their being seated, so
        // 1e9 seconds in effect only catches a walker that cannot move.
        for (const std::string& who : d.arriving)
            if (const GameObject* o = bindingOf(cx, who)) checkWalk(cx, *o, "LevelControl." + who, nullptr, 1e9);
        // Each interviewed candidate is held to both ways in, though the script sends a given one
        // along just one of them, so either path has to be short enough for all four.
        for (const std::string& who : d.interviewed)
            if (const GameObject* o = bindingOf(cx, who))
                for (const char* path : {"level4Path", d.inPath.c_str()})
                    checkWalk(cx, *o, "LevelControl." + who, bindingOf(cx, path), kCallInControls);
        checkSheets(cx, d.material, d.sheets);
    };
    return n;
}

// The seven button steps are those the script puts on buttons: start, objective, next form,
// proceed, confirm, next candidate and hire. Steps that are invoked, scheduled or set off by a
// zone are left out.
TD_DAY_NEEDS(day4, departmentNeeds({4,
                                    {"day4start", "camenterancelvl4", "lvl4startPanel", "lvl4ObjPanel", "hrsitZone",
                                     "hrsitting", "nxtBtncg", "proceedBtn", "proceedPanel", "bossCamlvl4", "nxtBtnBoss",
                                     "hireBtnlvl4", "doneInterview", "congratspanelCandidateCg"},
                                    {"candid1", "candid2", "candid3", "candid4"},
                                    {"candid1zone", "candid2zone", "candid3zone", "candid4zone"},
                                    {"cgcandidate1", "cgcandidate2", "cgcandidate3", "cgcandidate4"},
                                    "level4Path", "hrseatlvl4", "cgCandidate",
                                    {"Lvl4ProperStart", "FormDistributionDoneBtn", "NextBnCandidateLvl4", "Proceedbtn",
                                     "ProceedPanelbtn", "NextBnCandidatelvl4Boss", "HireBtnCandidateCG"},
                                    {"formSheet4", "interviewSheet4"}}));
// Here the two ways in differ: `level6Path` for the first three candidates and `level4Path` for
// the fourth, so each candidate is timed on two separate paths.
TD_DAY_NEEDS(day6, departmentNeeds({6,
                                    {"day6start", "camenterancelvl6", "lvl6startPanel", "lvl6ObjPanel", "devsitZone",
                                     "hrsittingDev", "nxtBtnDev", "proceedBtnDev", "proceedPanelDev", "bossCamlvl6",
                                     "nxtBtnBossDev", "hireBtnlvl6", "doneInterviewDev", "congratspanelCandidateDev"},
                                    {"candid1Dev", "candid2Dev", "candid3Dev", "candid4Dev"},
                                    {"candid1zoneDev", "candid2zoneDev", "candid3zoneDev", "candid4zoneDev"},
                                    {"devcandidate1", "devcandidate2", "devcandidate3", "devcandidate4"},
                                    "level6Path", "hrseatlvl6", "devCandidate",
                                    {"Lvl6ProperStart", "FormDistributionDoneBtnDev", "NextBnCandidateLvl6", "ProceedbtnDev",
                                     "ProceedPanelbtnDev", "NextBnCandidatelvl6Boss", "HireBtnCandidateDev"},
                                    {"formSheet6", "interviewSheet6"}}));
// The mixed endings, as in `candid2QA` and `candid3qa`, are the registered field names; a changed
// letter makes the lookup give null.
TD_DAY_NEEDS(day18, departmentNeeds({18,
                                     {"day18start", "camenterancelvl18", "lvl18startPanel", "lvl18ObjPanel", "qasitZone",
                                      "hrsittingDev18", "nxtBtnDev18", "proceedBtnqa", "proceedPanelDev18", "bossCamlvl18",
                                      "nxtBtnBossDev18", "hireBtnlvl18", "doneInterviewqa", "congratspanelCandidateQA"},
                                     {"candid1QA", "candid2QA", "candid3qa", "candid4qa"},
                                     {"candid1zoneqa", "candid2zoneqa", "candid3zoneqa", "candid4zoneqa"},
                                     {"qacandidate1", "qacandidate2", "qacandidate3", "qacandidate4"},
                                     "level6Path", "hrseatlvl18", "qaCandidate",
                                     {"Lvl18ProperStart", "FormDistributionDoneBtnQA", "NextBnCandidateLvl18",
                                      "ProceedbtnDev18", "ProceedPanelbtnDev18", "NextBnCandidatelvl18Boss",
                                      "HireBtnCandidateQA"},
                                     {"formSheet18", "interviewSheet18"}}));

}  // namespace

}  // namespace td
