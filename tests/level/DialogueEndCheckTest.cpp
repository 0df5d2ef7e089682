// `twentydays --check` holds the dialogue ends that the families add to the end table against
// the scene: each end flag a day's script waits for is set on exactly one box of that day,
// and no box sets two (its end would then hang on the order the rows were registered in).
#include <gtest/gtest.h>

#include "support/CheckFaults.h"

namespace td::test {
namespace {

TEST(DialogueEndCheck, FaultsNameTheBoxAndTheFlag) {
    const SceneFault cases[] = {
        {"a box with two end flags", "day12.scene", "hrLvl12 true;", "hrLvl12 true; level13convo true;",
         "level12/day12Canvas/convoPanellvl12: TextTyperGeneric: sets 2 end flags ("},
        {"the day's end flag on no box", "day12.scene", "hrLvl12 true;", "",
         "TextTyperGeneric.hrLvl12: is set on 0 dialogue boxes of the day; exactly one must end with it"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

}  // namespace
}  // namespace td::test
