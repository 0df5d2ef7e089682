#pragma once
// Registers a family's script for one row of its table: each step's body gets the row, and
// what a step asks of the scene (a button that calls it, a trigger zone that reaches it) is
// written into the needs of the row's day as the step is registered, so `twentydays --check`
// tests the row as the script runs it.
//
//     DayScript<BossDay>(cls, row).routine(row.opening, &titleThenCvPanel).button(row.hire, &Hire);
#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/world/playercheck.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/SourceLocation.h"

namespace td {

// The end of a day's generic dialogue box, as a row writes it: the flag the box sets, the box's
// own step, and the director's step that follows (none: the row's day has no such box).
struct DialogueEnd {
    const char* flag = nullptr;
    const char* boxStep = nullptr;
    const char* step = nullptr;
};

template <class Row>
class DayScript {
public:
    using Body = void (*)(LevelControl&, const Row&);
    using RoutineBody = Routine (*)(LevelControl&, const Row&);
    using Check = void (*)(const DayCheckContext&, const Row&);
    // The step of a family of one row (day 1's), which code also reaches by its function:
    // `lc.call(&day1::SkipLevel1)`, `lc.schedule(&day1::BackView, 3.0)`.
    using OwnStep = void (*)(LevelControl&);

    // Every row of the file was written before its registration runs: the rows' bindings
    // are all collected, and none named later joins a day.
    DayScript(ClassBuilder<LevelControl>& cls, const Row& row) : cls_(cls), row_(&row) { closeDayRow(); }

    // A step reached in code, by a schedule, a routine or a dialogue's end.
    DayScript& step(const char* name, Body body) {
        if (name) cls_.familyStep(name, [row = row_, body](LevelControl& lc) { body(lc, *row); });
        return *this;
    }
    DayScript& step(const char* name, OwnStep fn, std::source_location where = std::source_location::current()) {
        cls_.step(name, fn, where);
        return *this;
    }
    // A step that starts a waiting routine of the director.
    DayScript& routine(const char* name, RoutineBody body) {
        if (name) cls_.familyStep(name, [row = row_, body](LevelControl& lc) { lc.startRoutine(body(lc, *row)); });
        return *this;
    }
    // A step only a button calls: some button of the scene must call it.
    template <class F>
    DayScript& button(const char* name, F body) {
        calledByButton(name);
        return step(name, body);
    }
    // A button step that another row registered (one step serving the buttons of several
    // days, like day 3's post flow): some button of the scene must call it for this day too.
    DayScript& calledByButton(const char* name) {
        if (name) needs().buttonSteps.emplace_back(name);
        return *this;
    }
    // A step that a trigger zone tagged `tag` calls when the player walks in: the tag goes
    // into the zone table, and the scene must have a trigger zone with it.
    template <class F>
    DayScript& zone(const char* tag, const char* name, F body) {
        playercheck::addZone(tag, name);
        needs().zoneTags.emplace_back(tag);
        return step(name, body);
    }
    // The step that the fourth application form handed out on the row's day calls: the
    // scene must have the hand-out zones ("formgive") for it.
    DayScript& formsHandedOut(const char* name, Body body) {
        playercheck::addFormDay(row_->day - 1, name);
        needs().zoneTags.emplace_back("formgive");
        return step(name, body);
    }
    // A step that follows the end of a generic dialogue box: the box that sets `end.flag` runs
    // its own step `end.boxStep` `delay` seconds after its last line, which calls `end.step`.
    // The row's day must have exactly one such box.
    template <class F>
    DayScript& dialogueEnd(const DialogueEnd& end, double delay, F body) {
        if (!end.step) return *this;
        TextTyperGeneric::addEndRow({end.flag, end.boxStep, delay, end.step});
        needs().endFlags.emplace_back(end.flag);
        return step(end.step, body);
    }
    // A field of the director that no row binding holds (a list of cameras, a sound source)
    // but that the row's day uses: it is checked as the row's bindings are.
    template <class M>
    DayScript& field(const char* name, M LevelControl::*member,
                     std::source_location where = std::source_location::current()) {
        cls_.field(name, member, where);
        needs().bindings.emplace_back(name);
        return *this;
    }
    template <class M>
    DayScript& field(HiddenName name, M LevelControl::*member,
                     std::source_location where = std::source_location::current()) {
        needs().startHidden.emplace_back(name.name);
        return field(name.name, member, where);
    }
    // A check of the scene data that only this family makes, run for the row's day.
    DayScript& check(Check fn) {
        needs();  // the day's checks run for a day with needs
        addFamilyCheck(row_->day, [row = row_, fn](const DayCheckContext& cx) { fn(cx, *row); });
        return *this;
    }

private:
    DayNeeds& needs() { return needsOfDay(row_->day); }

    ClassBuilder<LevelControl>& cls_;
    const Row* row_;
};

}  // namespace td
