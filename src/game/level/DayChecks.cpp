#include "game/level/DayChecks.h"

#include <algorithm>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/LevelControl.h"
#include "game/world/WaypointWalker.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

namespace {

// The list is a static inside the function because other source files add rows during their own
// static initialisation, whose order across files is not fixed. It is built on the first call,
// whichever file makes it.
std::vector<DayNeeds>& rows() {
    static std::vector<DayNeeds> all;
    return all;
}

std::vector<std::pair<int, std::function<void(const DayCheckContext&)>>>& familyChecks() {
    static std::vector<std::pair<int, std::function<void(const DayCheckContext&)>>> all;
    return all;
}

void visit(const GameObject& o, const std::function<void(const GameObject&)>& fn) {
    fn(o);
    for (const auto& c : o.children()) visit(*c, fn);
}

// The walk up starts at the object itself, so a day root counts as being under itself.
bool isUnder(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The day root (of `levels`) that holds `o`, or null.
const GameObject* dayRootOf(const LevelControl& lc, const GameObject& o) {
    for (const GameObject* root : lc.levels)
        if (root && isUnder(o, *root)) return root;
    return nullptr;
}

// Tag and trigger collider must sit on the same object; a trigger on a child does not count.
bool isZoneTagged(const GameObject& o, const std::string& tag) {
    if (o.tag() != tag) return false;
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<const Collider*>(c.get()); col && col->isTrigger) return true;
    return false;
}

void checkBindings(const DayCheckContext& cx, const DayNeeds& day, const GameObject& dayRoot) {
    const LevelControl& lc = cx.director;
    const ComponentClass& cls = lc.componentClass();
    for (const std::string& name : day.bindings) {
        const FieldDef* field = cls.field(name);
        const std::string where = "LevelControl." + name;
        if (!field || !field->objects) {
            cx.report(lc.object(), where,
                      "day " + std::to_string(day.day) + " names a binding the director does not have");
            continue;
        }
        const auto objects = field->objects(lc);
        const bool bound = !objects.empty() && std::all_of(objects.begin(), objects.end(), [](auto* o) { return o; });
        if (!bound) {
            cx.report(lc.object(), where, "is not bound, and day " + std::to_string(day.day) + " uses it");
            continue;
        }
        const bool hidden = std::find(day.startHidden.begin(), day.startHidden.end(), name) != day.startHidden.end();
        for (const GameObject* o : objects) {
            const GameObject* root = dayRootOf(lc, *o);
            if (root && root != &dayRoot)
                cx.report(*o, where,
                          "lies under " + root->name() + ", but day " + std::to_string(day.day) + " uses it");
            if (hidden && o->activeSelf()) cx.report(*o, where, "must start hidden (active false)");
        }
    }
}

void visitScene(const DayCheckContext& cx, const std::function<void(const GameObject&)>& fn) {
    for (const GameObject* root : cx.sceneRoots) visit(*root, fn);
}

void checkZones(const DayCheckContext& cx, const DayNeeds& day) {
    for (const std::string& tag : day.zoneTags) {
        bool found = false;
        visitScene(cx, [&](const GameObject& o) { found = found || isZoneTagged(o, tag); });
        if (!found)
            cx.report(
                cx.director.object(), "zones",
                "day " + std::to_string(day.day) + " waits for a trigger zone tagged \"" + tag + "\"; none has it");
    }
}

void checkButtons(const DayCheckContext& cx, const DayNeeds& day) {
    for (const std::string& step : day.buttonSteps) {
        bool called = false;
        visitScene(cx, [&](const GameObject& o) {
            if (auto* b = o.get<Button>())
                for (const StepCall& c : b->onClick)
                    called = called || (c.component == "LevelControl" && c.step == step);
        });
        if (!called)
            cx.report(cx.director.object(), "buttons",
                      "day " + std::to_string(day.day) + "'s step " + step + " is called by no button");
    }
}

void checkEndFlags(const DayCheckContext& cx, const DayNeeds& day, const GameObject& dayRoot) {
    for (const std::string& flag : day.endFlags) {
        const auto& rows = TextTyperGeneric::endDispatch();
        std::size_t row = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (flag == rows[i].flagName) row = i;
        if (row == rows.size()) {
            cx.report(cx.director.object(), "dialogue ends",
                      "day " + std::to_string(day.day) + " needs the unknown end flag " + flag);
            continue;
        }
        int boxes = 0;
        visit(dayRoot, [&](const GameObject& o) {
            if (auto* box = o.get<TextTyperGeneric>(); box && box->endsWith(row)) ++boxes;
        });
        if (boxes != 1)
            cx.report(
                dayRoot, "TextTyperGeneric." + flag,
                "is set on " + std::to_string(boxes) + " dialogue boxes of the day; exactly one must end with it");
    }
}

// A dialogue box ends with one flag at most: two would leave the box's end to the order in
// which the families' rows were registered.
void checkOneEndPerBox(const DayCheckContext& cx) {
    const auto& rows = TextTyperGeneric::endDispatch();
    visitScene(cx, [&](const GameObject& o) {
        const auto* box = o.get<TextTyperGeneric>();
        if (!box) return;
        std::string set;
        int count = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (box->endsWith(i)) set += std::string(count++ ? ", " : "") + rows[i].flagName;
        if (count > 1)
            cx.report(o, "TextTyperGeneric",
                      "sets " + std::to_string(count) + " end flags (" + set + "); a box ends one way");
    });
}

// A walker must be able to stand on its start waypoint.
void checkWalkers(const DayCheckContext& cx, const GameObject& dayRoot) {
    visit(dayRoot, [&](const GameObject& o) {
        for (const auto& c : o.components()) {
            auto* w = dynamic_cast<const WaypointWalker*>(c.get());
            if (!w || !w->WayPoints) continue;
            const auto count = static_cast<int>(w->WayPoints->childCount());
            if (w->posNo < 0 || w->posNo >= count)
                cx.report(
                    o, w->className() + ".posNo",
                    "starts on waypoint " + std::to_string(w->posNo) + ", but its path has " + std::to_string(count));
        }
    });
}

// The director's own bindings and the shared ones are bound: any day's script may use them,
// so one left empty shows as a day that stands still.
void checkDirectorBound(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    for (const FieldDef& field : lc.componentClass().fields()) {
        if (!field.objects || !(LevelControl::isCoreField(field) || isSharedBinding(field.name))) continue;
        const auto objects = field.objects(lc);
        if (objects.empty() || std::any_of(objects.begin(), objects.end(), [](auto* o) { return !o; }))
            cx.report(lc.object(), "LevelControl." + field.name, "is not bound");
    }
}

void requireWalkerDisabled(const DayCheckContext& cx, const GameObject& o, const std::string& binding) {
    const auto* walker = o.get<WaypointWalker>();
    if (!walker)
        cx.report(o, "LevelControl." + binding, "has no waypoint walker, and its day walks it");
    else if (walker->enabled())
        cx.report(o, walker->className() + ".enabled", "must be false: the day's script starts the walk");
}

}  // namespace

void requireWalkersDisabled(const DayCheckContext& cx,
                            std::initializer_list<std::reference_wrapper<const Binding>> bindings) {
    for (const Binding& b : bindings)
        if (const GameObject* o = cx.director[b].get())
            requireWalkerDisabled(cx, *o, b.name());  // unbound: reported with the row
}

void addFamilyCheck(int day, std::function<void(const DayCheckContext&)> check) {
    familyChecks().emplace_back(day, std::move(check));
}

DayNeeds& needsOfDay(int day) {
    for (DayNeeds& n : rows())
        if (n.day == day) return n;
    DayNeeds fresh;
    fresh.day = day;
    rows().push_back(std::move(fresh));
    return rows().back();
}

void checkDays(const DayCheckContext& cx) {
    const LevelControl& lc = cx.director;
    checkDirectorBound(cx);
    checkOneEndPerBox(cx);
    for (const DayNeeds& day : rows()) {
        const GameObject* dayRoot = lc.levels.at(day.day - 1);
        if (!dayRoot) {
            cx.report(lc.object(), "LevelControl.levels", "has no root for day " + std::to_string(day.day));
            continue;
        }
        checkBindings(cx, day, *dayRoot);
        checkZones(cx, day);
        checkButtons(cx, day);
        checkEndFlags(cx, day, *dayRoot);
        checkWalkers(cx, *dayRoot);
    }
    for (const auto& [day, check] : familyChecks())
        if (lc.levels.at(day - 1)) check(cx);
}

}  // namespace td
