// `twentydays --check` holds the lists with one entry per day (the director's day roots and
// interview counts, the menu's locks) to the game's number of days, naming the scene, the
// object and the field, and telling both counts.
#include <gtest/gtest.h>

#include "support/CheckFaults.h"
#include "support/Process.h"

namespace td::test {
namespace {

TEST(ListsByDayCheck, AListOfAnotherLengthThanTheDaysIsAFault) {
    const SceneFault cases[] = {
        {"the last day's root left out", "gameplay_shared.scene", " level19 level20 ]", " level19 ]",
         "scenes/GamePlay.scene: GameController: LevelControl.levels: lists 19 day roots, and the game has 20 days: "
         "one each, "
         "in order"},
        {"a root beyond the last day", "gameplay_shared.scene", " level19 level20 ]", " level19 level20 level20 ]",
         "scenes/GamePlay.scene: GameController: LevelControl.levels: lists 21 day roots, and the game has 20 days"},
        {"the last day's interview count left out", "gameplay_shared.scene",
         "noOfinterview [ 0 2 0 4 0 4 0 0 0 0 0 0 0 2 0 0 0 4 0 0 ]",
         "noOfinterview [ 0 2 0 4 0 4 0 0 0 0 0 0 0 2 0 0 0 4 0 ]",
         "scenes/GamePlay.scene: GameController: LevelControl.noOfinterview: lists 19 interview counts, and the game "
         "has 20 days"},
        {"the last day's lock left out of the menu's list", "MainMenu.scene", " \"levelLock[18]\" \"levelLock[19]\" ]",
         " \"levelLock[18]\" ]", "MainMenuController.levelLock: lists 19 day locks, and the game has 20 days"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
    const ProcessResult shipped = runBinary({"--check", "--data", TD_SOURCE_DATA_DIR});
    EXPECT_EQ(shipped.status, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("lists by day: ok\n"), std::string::npos) << shipped.out;
}

}  // namespace
}  // namespace td::test
