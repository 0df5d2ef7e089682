// A gameplay scene whose data is incomplete: short lists and empty bindings are warned about
// once and do nothing, never a crash or a read past a list.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "support/World.h"

namespace td::test {
namespace {

TEST(IncompleteScene, ShortListsAndEmptyBindingsAreWarnedAbout) {
    TempDir dir("store");
    Store store;
    ASSERT_TRUE(store.open(dir.path().string()));
    store.setInt("levelNo", 12);
    World w;
    w.engine.setStore(&store);
    w.load(R"(
object GameController {
  comp LevelControl { levels [ day1 day2 ]; noOfinterview [ 0 2 ]; lvlcompinterview lvlcompinterview }
}
object lvlcompinterview { comp Text { } }
object day1 { active false }
object day2 { active false }
)");
    w.run(40.0);
    auto* lc = w.engine.instance("LevelControl");
    ASSERT_TRUE(lc);
    lc->invoke("PauseBtn");
    lc->invoke("ResumeBtn");
    lc->invoke("SoundBtn");
    lc->invoke("MusicBtn");
    lc->invoke("FadeFunction");
    lc->invoke("LevelCompleteFunction");
    lc->invoke("DoorSound");
    std::vector<std::string> warnings;
    for (const auto& e : w.events("log"))
        if (e.get("text").rfind("warning: ", 0) == 0) warnings.push_back(e.get("text"));
    auto mentions = [&](const std::string& what) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& s) { return s.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("'levels'"));
    EXPECT_TRUE(mentions("'adbreak'"));
    EXPECT_TRUE(mentions("noOfinterview has no entry for day 13"));
    EXPECT_FALSE(mentions("Day13Start")) << "an unwritten day is not a warning";
    EXPECT_EQ(store.getInt("UnlockedLevel", 0), 1);  // the progress record still happens
}

}  // namespace
}  // namespace td::test
