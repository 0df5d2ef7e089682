// What the interview days (2, 14; 4, 6, 18) need of the scene data: their bindings, hidden
// until the script shows them; their buttons, zones and forms; candidates whose walks end on
// the seat their seated figure takes before the script swaps the two, in the same clothes;
// and sheets that show the day's material. Each would otherwise show as a day that stands
// still, a candidate who pops from one place to another or changes clothes on the chair, or
// a blank sheet.
#include <cmath>
#include <string>
#include <vector>

#include "game/level/BossInterviews.h"
#include "game/level/DayChecks.h"
#include "game/level/DepartmentInterviews.h"
#include "game/level/LevelControl.h"
#include "game/world/FlyingAiGeneric.h"
#include "game/world/FormActive.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

namespace td {

namespace {

// A distance in scene units between the seat and the seated figure; anything larger would be seen
// as a jump at the swap.
constexpr float kSeatTolerance = 0.05f;

const GameObject* bindingOf(const DayCheckContext& cx, const Binding& b) { return cx.director[b].get(); }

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
    const auto* walker = who.get<FlyingAiGeneric>();
    if (!walker) {
        cx.report(who, field, "has no FlyingAiGeneric walker");
        return;
    }
    if (walker->enabled()) cx.report(who, "FlyingAiGeneric.enabled", "must be false: the day enables it");
    if (!walker->sitting) cx.report(who, "FlyingAiGeneric.sitting", "must be true: the walk ends on a seat");
    if (!path) path = walker->WayPoints.get();
    if (!path || static_cast<int>(path->childCount()) < walker->posNo + 2) {
        cx.report(who, "FlyingAiGeneric.WayPoints", "needs a path of at least posNo + 2 waypoints");
        return;
    }
    const double took = walkSeconds(*walker, *path);
    if (took >= seconds)
        cx.report(who, field,
                  "takes about " + std::to_string(took) + " s along " + path->name() + "; the day gives it " +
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

// A boss day's walking candidate and its seated figure: one person, on one seat, sat down
// before the script swaps the two.
void checkCandidate(const DayCheckContext& cx, const Binding& walking, const Binding& seated, double seconds) {
    const GameObject* walker = bindingOf(cx, walking);
    const GameObject* figure = bindingOf(cx, seated);
    if (!walker || !figure) return;  // reported as unbound bindings
    checkWalk(cx, *walker, std::string("LevelControl.") + walking.name(), nullptr, seconds);
    if (materialsOf(*walker) != materialsOf(*figure))
        cx.report(*figure, "MeshRenderer.materials",
                  std::string("must be ") + walking.name() + "'s: they are one person");
    if (const auto* w = walker->get<FlyingAiGeneric>(); w && w->WayPoints && w->WayPoints->childCount() > 0) {
        const GameObject& seat = *w->WayPoints->child(w->WayPoints->childCount() - 1);
        if (glm::length(seat.transform().position() - figure->transform().position()) > kSeatTolerance)
            cx.report(*figure, "pos", std::string("must be the seat at the end of ") + walking.name() + "'s walk");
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
        for (const GameObject* root : cx.sceneRoots)
            if (!sheet) sheet = findNamed(*root, name);
        if (!sheet) {
            cx.report(cx.director.object(), "sheets", "the day shows its sheet on " + name + ", which the scene lacks");
            continue;
        }
        const auto* mr = sheet->get<MeshRenderer>();
        const Material* m = mr && !mr->materials.empty() ? mr->material(0) : nullptr;
        if (!m || m->name() != material || m->texture.empty())
            cx.report(*sheet, "MeshRenderer.materials",
                      "must show the day's sheet material " + material + " with its atlas");
    }
}

// Each hand-out zone leaves its form on the table and sets its own candidate writing.
void checkHandOuts(const DayCheckContext& cx, const department_interviews::DepartmentDay& d) {
    for (std::size_t i = 0; i < d.formZones.size(); ++i) {
        const GameObject* zone = bindingOf(cx, d.formZones[i]);
        if (!zone) continue;
        const auto* form = zone->get<FormActive>();
        if (!form || !form->formToactive || !form->writingAnim) {
            cx.report(*zone, "FormActive", "needs its form and the candidate who fills it in");
            continue;
        }
        if (form->formToactive->activeSelf()) cx.report(*form->formToactive, "active", "the form must start hidden");
        if (form->writingAnim.get() != bindingOf(cx, d.arriving[i]))
            cx.report(*zone, "FormActive.writingAnim",
                      std::string("must be ") + d.arriving[i].name() + ", the candidate beside the zone");
    }
}

}  // namespace

void boss_interviews::checkBossDay(const DayCheckContext& cx, const BossDay& d) {
    checkCandidate(cx, d.firstWalking, d.firstSeatedFigure, kFirstSeatedAfter);
    checkCandidate(cx, d.secondWalking, d.secondSeatedFigure, kSecondSeatedAfter);
    checkSheets(cx, "hr", {d.cvSheet});
}

void department_interviews::checkDepartmentDay(const DayCheckContext& cx, const DepartmentDay& d) {
    checkHandOuts(cx, d);
    for (const Binding& who : d.arriving)
        if (const GameObject* o = bindingOf(cx, who))
            checkWalk(cx, *o, std::string("LevelControl.") + who.name(), nullptr, 1e9);
    // Each of the first three walks in along the day's path; the fourth along day 4's.
    for (const Binding& who : d.interviewed)
        if (const GameObject* o = bindingOf(cx, who))
            for (const Binding* path : {&d.lastInPath, &d.inPath})
                checkWalk(cx, *o, std::string("LevelControl.") + who.name(), bindingOf(cx, *path),
                          kControlsAfterCallIn);
    checkSheets(cx, d.sheet.name(), {d.sheets.begin(), d.sheets.end()});
}

}  // namespace td
