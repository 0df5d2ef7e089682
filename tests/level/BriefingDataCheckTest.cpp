// `twentydays --check` catches scene data of days 5 and 7 that would strand the day: what a
// day's row names (its bindings, its zones, its boxes' end flags, its newcomers' walkers) is
// what the check asks of the scene, naming the object and the field.
#include <gtest/gtest.h>

#include "support/CheckFaults.h"
#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(BriefingDataCheck, FaultsOfTheDaysRowsNameTheObjectAndField) {
    const SceneFault cases[] = {
        {"a newcomer's path left unbound", "day7.scene", "  lillyDevPath\n", "",
         "LevelControl.lillyDevPath: is not bound, and day 7 uses it"},
        {"an arrow shown before the boss's talk", "day5.scene", "object cgArrow {\n    active false\n",
         "object cgArrow {\n", "level5/cgArrow: LevelControl.cgArrow: must start hidden (active false)"},
        {"the last spot untagged", "day7.scene", "tag devsitting;", "",
         "zones: day 7 waits for a trigger zone tagged \"devsitting\"; none has it"},
        {"the instruction box without its end", "day5.scene", "languageId level5cg1; cgLvl5 true",
         "languageId level5cg1",
         "TextTyperGeneric.cgLvl5: is set on 0 dialogue boxes of the day; exactly one must end with it"},
        {"a newcomer already walking", "day5.scene", "comp FlyingAiGeneric { enabled false; WayPoints jackCgPath;",
         "comp FlyingAiGeneric { WayPoints jackCgPath;",
         "level5/jackCg: FlyingAiGeneric.enabled: must be false: the day's script starts the walk"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

}  // namespace
}  // namespace td::test
