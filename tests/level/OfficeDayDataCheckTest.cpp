// `twentydays --check` catches scene data that would strand day 3 or an office day (12, 13,
// 15, 16, 17, 19, 20), from what their rows name: a binding left unbound or shown from the
// start, a zone, button or box end the script waits for and no object provides, and a walker
// that sets off before its day starts it.
#include <gtest/gtest.h>

#include <string>

#include "support/CheckFaults.h"
#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(OfficeDayDataCheck, FaultsNameTheObjectAndField) {
    const SceneFault cases[] = {
        {"a binding of a boss talk's row left unbound", "day12.scene", "  convoPanellvl12\n", "",
         "LevelControl.convoPanellvl12: is not bound, and day 12 uses it"},
        {"a speaker the row hides shown at the start", "day19.scene", "object hrSpeak19 {\n      active false",
         "object hrSpeak19 {\n      active true",
         "level19/day19Canvas/hrSpeak19: LevelControl.hrSpeak19: must start hidden"},
        {"the HR desk's zone of a posting day untagged", "day13.scene", "tag hrseat13;", "",
         "zones: day 13 waits for a trigger zone tagged \"hrseat13\"; none has it"},
        {"a posting day's post step no button calls", "day17.scene", "LevelControl.AdsPostlvl17 }",
         "LevelControl.Level17PanelOff }", "buttons: day 17's step AdsPostlvl17 is called by no button"},
        {"a speech box without its end flag", "day15.scene", "level15convo true; ", "",
         "TextTyperGeneric.level15convo: is set on 0 dialogue boxes of the day"},
        {"HR's walker walking before day 3 starts it", "day3.scene",
         "FlyingAiGeneric { enabled false; WayPoints hrlvl3Path",
         "FlyingAiGeneric { enabled true; WayPoints hrlvl3Path",
         "level3/hrlvl3start: FlyingAiGeneric.enabled: must be false: the day's script starts the walk"},
        // The post flow's bindings are shared: whichever day posts, they must be bound.
        {"the HR desk's post button unbound", "day3.scene", "  postbtnhr\n", "",
         "LevelControl.postbtnhr: is not bound"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

// Day 20's seat at the HR desk is reached by no step, and the shipped scene leaves its
// figure and post button unbound: that is no fault of the day.
TEST(OfficeDayDataCheck, DayTwentysUnreachedSeatMayStayUnbound) {
    const ProcessResult r = runBinary({"--check", "--data", TD_SOURCE_DATA_DIR});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    for (const char* name : {"hrOnchair20", "postbtnhr20"})
        EXPECT_EQ((r.out + r.err).find(name), std::string::npos) << name << "\n" << r.out << r.err;
}

}  // namespace
}  // namespace td::test
