/*
 * Checks the order in which components are awoken, enabled, started, updated and destroyed. Each
 * test loads a small scene from text into a World, steps it, and reads three records: the journal
 * the probes write to, their tick counts, and the trace events. The journal is shared by all
 * probes, so tests clear it just before the step whose entries they compare.
 */
#include <gtest/gtest.h>

#include "support/Probe.h"
#include "support/World.h"

namespace td::test {
namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Entries left by an earlier test would break the exact comparisons of the journal.
    void SetUp() override { journal().clear(); }
};

TEST_F(Lifecycle, HooksRunParentBeforeChildAndStartBeforeFirstUpdate) {
    World w;
    w.load(R"(
object A {
  comp Probe { label a1 }
  comp Probe { label a2 }
  object B { comp Probe { label b } }
}
object C { active false; comp Probe { label c } }
)");
    // Each component gets awake and onEnable as a pair before the next one is touched. Nothing
    // comes from "c", whose object is inactive.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a1:awake", "a1:onEnable", "a2:awake", "a2:onEnable", "b:awake",
                                                   "b:onEnable"}));
    journal().clear();
    w.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a1:start", "a2:start", "b:start"}));
    EXPECT_EQ(w.obj("A").get<Probe>()->ticks, 1);

    // An object inactive at load is awoken the first time it becomes live.
    journal().clear();
    w.obj("C").setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:awake", "c:onEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndSettingTheSameFlagDoesNothing) {
    World w;
    w.load("object A { comp Probe { label a }; object B { comp Probe { label b } } }");
    w.frames(1);
    journal().clear();
    // Counted before the call because only the difference matters here.
    const auto before = w.events("active").size();
    w.obj("A").setActive(true);  // already active: nothing happens, nothing is recorded
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(w.events("active").size(), before);

    w.obj("A").setActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:onDisable", "b:onDisable"}));
    EXPECT_FALSE(w.obj("A/B").live());
    EXPECT_TRUE(w.obj("A/B").activeSelf());
    const int ticks = w.obj("A/B").get<Probe>()->ticks;
    w.frames(3);
    EXPECT_EQ(w.obj("A/B").get<Probe>()->ticks, ticks) << "an object that is not live is not updated";

    // Two calls were made on A but one event is expected, since the first changed nothing. B's own
    // flag stays true although it is no longer live.
    const auto active = w.events("active", "A");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].get("on"), "false");
    EXPECT_EQ(active[0].get("path"), "A");
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesAndIsTraced) {
    World w;
    w.load("object A { comp Probe { label a } }");
    w.frames(2);
    auto* p = w.obj("A").get<Probe>();
    p->setEnabled(false);
    w.frames(2);
    EXPECT_EQ(p->ticks, 2);
    p->setEnabled(true);
    w.frames(1);
    EXPECT_EQ(p->ticks, 3);
    // One event for switching off and one for switching on.
    EXPECT_EQ(w.events("enabled", "Probe").size(), 2u);
}

TEST_F(Lifecycle, SceneUnloadDestroysEverythingButTheKeptObjects) {
    World w;
    w.load("object Keep { comp Probe { label keep } }\nobject Gone { comp Probe { label gone } }");
    w.obj("Keep").keepAcrossScenes();
    w.obj("Keep").get<Probe>()->repeat("Ping", 1.0, 1.0);
    w.frames(1);
    journal().clear();
    w.engine.loadScene("Test");  // not on disk: load from text instead below
    w.load("object Fresh { comp Probe { label fresh } }", "Second");
    EXPECT_NE(std::find(journal().begin(), journal().end(), "gone:onDestroy"), journal().end());
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "keep:onDestroy"), journal().end());
    EXPECT_NE(w.engine.find("Keep"), nullptr);
    EXPECT_EQ(w.engine.find("Gone"), nullptr);
    // The delay and the interval are both 1 s, so the calls come at about 1, 2 and 3 s, provided
    // the scene change does not drop the schedule.
    w.run(3.0);
    EXPECT_EQ(w.obj("Keep").get<Probe>()->stepTimes.size(), 3u) << "a kept object keeps its schedule";
}

}  // namespace
}  // namespace td::test
