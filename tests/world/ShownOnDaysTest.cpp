// A control that belongs to some days only, inside a screen every day shares: shown on its
// days, it stays; on any other day it switches itself off the first time its screen shows,
// and stays off when the screen shows again.
#include <gtest/gtest.h>

#include "support/TempStore.h"
#include "support/World.h"

namespace td::test {
namespace {

constexpr const char* kScene = R"(
object panel {
  active false
  object okForDays3And13 { comp ShownOnDays { days [ 3 13 ] } }
}
)";

TEST(ShownOnDays, StaysOnItsDaysAndLeavesOtherDays) {
    struct Case {
        int levelNo;
        bool shown;
    };
    for (const Case c : {Case{2, true}, Case{12, true}, Case{0, false}, Case{3, false}, Case{19, false}}) {
        TempStore saved;
        saved.store.setInt("levelNo", c.levelNo);
        World w;
        w.engine.setStore(&saved.store);
        w.load(kScene);
        w.frames(1);
        EXPECT_TRUE(w.obj("okForDays3And13").activeSelf()) << "untouched until its screen shows";
        for (int showing = 0; showing < 2; ++showing) {
            w.obj("panel").setActive(true);
            w.frames(1);
            EXPECT_EQ(w.obj("okForDays3And13").live(), c.shown)
                << "level index " << c.levelNo << ", showing " << showing;
            w.obj("panel").setActive(false);
            w.frames(1);
        }
    }
}

}  // namespace
}  // namespace td::test
