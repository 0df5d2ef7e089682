#pragma once
// What each day needs of the scene data, checked by `twentydays --check` before any run. Nobody
// writes these lists: the rows of a day's families fill them as they are written (the
// bindings a row names, DayBinding.h) and registered (the buttons, zones and dialogue ends
// its steps wait for, DayScript.h), and a family adds the checks only its script needs.
#include <functional>
#include <initializer_list>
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
};

// The needs of `day`, made empty the first time a row of the day asks for them.
DayNeeds& needsOfDay(int day);
// A check of the scene data that a family's script adds for `day` (DayScript::check); a day
// may have several, from the rows of several families, and each runs.
void addFamilyCheck(int day, std::function<void(const DayCheckContext&)> check);

// Every row's rules against the loaded gameplay scene whose director is `context.director`;
// also that the walkers under each day's root have paths long enough for them.
void checkDays(const DayCheckContext& context);

// For a family's check: the characters these bindings of a row hold carry a waypoint walker
// that is disabled in the scene data, since the day's script is what starts them walking.
void requireWalkersDisabled(const DayCheckContext& context,
                            std::initializer_list<std::reference_wrapper<const Binding>> bindings);

}  // namespace td
