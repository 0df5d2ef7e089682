// `twentydays --check` holds the scene data of days 8 to 11 against the days' rows: what a row
// names (its bindings, buttons, zones and dialogue ends) is what the check asks of the scene,
// with no list of its own, and each fault names the object and the field.
#include <gtest/gtest.h>

#include "support/CheckFaults.h"

namespace td::test {
namespace {

TEST(TeamDayDataCheck, FaultsFoundThroughTheRowsNameTheObjectAndField) {
    const SceneFault cases[] = {
        {"a newcomer of day 8's row left unbound", "day8.scene", "  introcandid3\n", "",
         "LevelControl.introcandid3: is not bound, and day 8 uses it"},
        {"the HR manager walking aside before the script says so", "day8.scene", "enabled false; WayPoints hrAsidePath",
         "WayPoints hrAsidePath",
         "level8/devBossfrontlvl8: FlyingAiGeneric.enabled: must be false: the day's script starts the walk"},
        {"an introduction's end set on no box", "day8.scene", "lvl8intro3 true", "",
         "TextTyperGeneric.lvl8intro3: is set on 0 dialogue boxes of the day; exactly one must end with it"},
        {"the walk's start panel shown at the start", "day9.scene", "object startPanellvl9 {\n      active false",
         "object startPanellvl9 {\n      active true", "LevelControl.startPanellvl9: must start hidden"},
        {"the desk's zone untagged", "day9.scene", "tag hrlvl9; ", "",
         "zones: day 9 waits for a trigger zone tagged \"hrlvl9\"; none has it"},
        {"the send button calling the next step", "day9.scene", "LevelControl.Level9DataSend }",
         "LevelControl.AfterDataSend }", "buttons: day 9's step Level9DataSend is called by no button"},
        {"one who applauds left unbound", "day10.scene", "  lillylvl10\n", "",
         "LevelControl.lillylvl10: is not bound, and day 10 uses it"},
        {"the speech's camera left unbound", "day10.scene", "  camActual10\n", "",
         "LevelControl.camActual10: is not bound, and day 10 uses it"},
        {"a speech too short to reach the applause", "day10.scene", "secondtxt true; totalIndex 7",
         "secondtxt true; totalIndex 5", "TextTyperGeneric.totalIndex: the speech needs at least 6 follow-up lines"},
        {"walking Jack shown at the start", "day11.scene", "object walkingJack {\n    active false",
         "object walkingJack {\n    active true", "level11/walkingJack: LevelControl.walkingJack: must start hidden"},
        {"Jack's chat ending no way", "day11.scene", "jack11End true", "",
         "TextTyperGeneric.jack11End: is set on 0 dialogue boxes of the day; exactly one must end with it"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

}  // namespace
}  // namespace td::test
