// `twentydays --check` holds the director's list of day roots to the game's number of days,
// naming the scene, the director's object and the field, and telling both counts.
#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(DayRootsCheck, ALevelsListOfAnotherLengthThanTheDaysIsAFault) {
    struct Case {
        const char* what;
        const char* to;
        const char* says;
    };
    const Case cases[] = {
        {"the last day's root left out", " level19 ]",
         "scenes/GamePlay.scene: GameController: LevelControl.levels: lists 19 day roots, and the game has 20 days: one root "
         "each, in order"},
        {"a root beyond the last day", " level19 level20 level20 ]",
         "scenes/GamePlay.scene: GameController: LevelControl.levels: lists 21 day roots, and the game has 20 days"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string data = dataWith(dir, "gameplay_shared.scene", " level19 level20 ]", c.to);
        ASSERT_FALSE(data.empty()) << c.what << ": the shipped gameplay_shared.scene no longer lists the days' roots";
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << "\n" << r.err;
    }
    const ProcessResult shipped = runBinary({"--check", "--data", TD_SOURCE_DATA_DIR});
    EXPECT_EQ(shipped.status, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("day roots: ok\n"), std::string::npos) << shipped.out;
}

}  // namespace
}  // namespace td::test
