#pragma once
// What each day needs of the scene data, checked by `twentydays --check` before any run: a
// row per day, added by the day's own script file. The generic rules cover what every day
// relies on; a row's `extra` adds what only that day's script needs.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/level/DayBinding.h"

namespace td {

class GameObject;
class LevelControl;
class Localization;

struct DayCheckContext {
    const LevelControl& director;
    std::vector<const GameObject*> sceneRoots;          // the built scene's root objects
    Localization& texts;                                // every language, to measure lines
    std::function<bool(const std::string&)> knowsText;  // is this a text identifier's name?
    // One fault about an object and one of its fields.
    std::function<void(const GameObject&, const std::string& field, const std::string& message)> report;
};

struct DayNeeds {
    int day = 0;
    // Director bindings the day uses: each is bound, and every object it holds lies under
    // this day's root or under no day root.
    std::vector<std::string> bindings;
    // Of those, the objects that must be inactive when the scene loads.
    std::vector<std::string> startHidden;
    // Tags of the trigger zones the day waits for: each on a trigger collider in the scene.
    std::vector<std::string> zoneTags;
    // Director steps that only a button calls: some button of the scene calls each.
    std::vector<std::string> buttonSteps;
    // Dialogue end flags the day needs: each set on exactly one generic box.
    std::vector<std::string> endFlags;
    std::function<void(const DayCheckContext&)> extra;
};

bool addDayNeeds(DayNeeds needs);
// The needs of `day`, made empty the first time a row of the day asks for them.
DayNeeds& needsOfDay(int day);
const std::vector<DayNeeds>& dayNeeds();

// Every row's rules against the loaded gameplay scene whose director is `context.director`;
// also that the walkers under each day's root have paths long enough for them.
void checkDays(const DayCheckContext& context);

// For a row's `extra`: the characters these director bindings hold carry a waypoint walker
// that is disabled in the scene data, since the day's script is what starts them walking.
void requireWalkersDisabled(const DayCheckContext& context, const std::vector<std::string>& bindings);
// The same for bindings of a day's row.
void requireWalkersDisabled(const DayCheckContext& context, std::span<const Binding> walkers);

}  // namespace td

#define TD_DAY_NEEDS(Tag, ...) [[maybe_unused]] static const bool tdDayNeeds_##Tag = ::td::addDayNeeds(__VA_ARGS__)
