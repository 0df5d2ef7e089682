// The player's zone dispatch and the form hand-out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "DirectorStandIn.h"
#include "game/world/playercheck.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "platform/Store.h"
#include "support/World.h"

namespace td::test {
namespace {

// The zone table as the game's design gives it: tag -> director step.
const std::vector<std::pair<std::string, std::string>> kExpectedTable = {
    {"bossseat", "Level1ConrolDisActive"},
    {"hrseat", "Level3ConrolDisActive"},
    {"hrseat13", "Level13ConrolDisActive"},
    {"hrseat17", "Level17ConrolDisActive"},
    {"hrseatlvl4", "Level4ConrolDisActive"},
    {"hrseatlvl6", "Level6ConrolDisActive"},
    {"hrseatlvl18", "Level18ConrolDisActive"},
    {"hrboss", "bossSittingView"},
    {"hrboss12", "bossSittingView12"},
    {"hrboss13", "bossSittingView13"},
    {"hrboss16", "bossSittingView16"},
    {"hrboss17", "bossSittingView17"},
    {"hrboss20", "bossSittingView20"},
    {"hrshopping", "Level16Shopping"},
    {"hrlvl9", "Level9HRControl"},
    {"cginstruction", "CgInstructionStart"},
    {"cgsitting", "CgSittingStart"},
    {"devboss", "bossSittingViewDev"},
    {"bosslvl9", "bossSittingViewLvl9"},
    {"devbosslvl8", "bossSittingViewLvl8"},
    {"devinstruction", "DevInstructionStart"},
    {"devsitting", "DevSittingStart"},
};

// Builds the scene text for one trigger zone at height and depth 0, so only x places it. The box
// is 2 units wide and reaches 1 unit to each side. The callers that build rows of zones space them
// 10 apart, so the player stands in one at a time. Further components of the same object go in
// through inner.
std::string zone(const std::string& name, const std::string& tag, float x, const std::string& inner = "") {
    return "object " + name + " { tag \"" + tag + "\"; pos " + std::to_string(x) +
           " 0 0; comp BoxCollider { isTrigger true; size 2 2 2 } " + inner + " }\n";
}

// Shared scene driver for the dispatch and hand-out tests. The store is declared before the world,
// so the world is destroyed first and the store it points to is still alive at that moment.
class Zones : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("td_zones_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a directory left by an aborted run could carry an old levelNo
        // into this test.
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(store.open(dir_.string()));
        w.engine.setStore(&store);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A scene: the director stand-in, the player far from everything, and `zones`.
    void load(const std::string& zones) {
        // The player starts 50 units off in z while the zones lie at z 0, so no zone is entered
        // until a test calls enter.
        w.load(
            "object Director { comp DirectorStandIn { } }\n"
            "object Player { tag \"Player\"; pos 0 0 -50; comp Body { center 0 1 0 } comp playercheck { } }\n" +
            zones);
        w.frames(1);
        // Fetched again on each load, since the pointer belongs to the scene just built. Tests
        // that call w.load directly leave it null and must not read director->calls.
        director = w.obj("Director").get<DirectorStandIn>();
    }
    // Walks the player into an object's zone (one frame later it has entered).
    void enter(const std::string& name) {
        w.obj("Player").transform().setPosition(w.obj(name).transform().position());
        w.frames(1);
    }
    // Back to the starting point, with a frame for the exit to register. Without it a second enter
    // on the same zone would be no new entry.
    void leave() {
        w.obj("Player").transform().setPosition({0, 0, -50});
        w.frames(1);
    }
    // Texts of the log events in the order they were raised. The list runs on across scene loads
    // within one world, which the restart test relies on.
    std::vector<std::string> logs() const {
        std::vector<std::string> out;
        for (const auto& e : w.events("log")) out.push_back(e.get("text"));
        return out;
    }

    std::filesystem::path dir_;
    Store store;
    World w;
    DirectorStandIn* director = nullptr;
};

TEST_F(Zones, EveryTagOfTheTableCallsItsDirectorStepOnceAtOnce) {
    std::string zones;
    // Row i stands at x = 10 * i, so the 22 rows cover x 0 to 210 with 8 units free between
    // neighbouring boxes.
    for (std::size_t i = 0; i < kExpectedTable.size(); ++i)
        zones += zone("z" + std::to_string(i), kExpectedTable[i].first, 10.0f * i);
    load(zones);
    for (std::size_t i = 0; i < kExpectedTable.size(); ++i) {
        // Emptied before each entry, so the comparison below covers this zone alone. Comparing the
        // whole list catches a missing call, a doubled call and a call to another step alike.
        director->calls.clear();
        const double before = w.engine.now();
        enter("z" + std::to_string(i));
        EXPECT_EQ(director->calls, std::vector<std::string>{kExpectedTable[i].second})
            << "tag " << kExpectedTable[i].first;
        EXPECT_EQ(w.engine.now(), before + 1.0 / 60.0) << "called in the frame of the entry, without delay";
        EXPECT_TRUE(w.obj("z" + std::to_string(i)).activeSelf()) << "the dispatch leaves the zone alone";
        leave();
    }
}

TEST_F(Zones, OtherTagsAndNearMissesCallNothing) {
    // Wrong case, a trailing space and an added digit each have to miss, which pins the tag
    // comparison as an exact one.
    load(zone("a", "Untagged", 0) + zone("b", "HRSEAT", 10) + zone("c", "hrseat ", 20) + zone("d", "formgive2", 30));
    for (const char* name : {"a", "b", "c", "d"}) {
        enter(name);
        leave();
    }
    // The calls are never cleared in the loop, so this one check covers all four entries.
    EXPECT_TRUE(director->calls.empty());
}

TEST_F(Zones, EnteringTheSameZoneTwiceCallsTwice) {
    load(zone("seat", "hrboss", 0));
    enter("seat");
    leave();
    enter("seat");
    EXPECT_EQ(director->calls, (std::vector<std::string>{"bossSittingView", "bossSittingView"}));
}

TEST_F(Zones, HrSeatCallsTheDay3StepOnAnyDay) {
    for (int levelNo : {0, 2, 3, 10, 19}) {
        // Written before the fresh world loads, so its scripts find the day already in the store.
        // Each day gets its own world and thus an empty call list.
        store.setInt("levelNo", levelNo);
        World fresh;
        fresh.engine.setStore(&store);
        fresh.load(
            "object Director { comp DirectorStandIn { } }\n"
            "object Player { pos 0 0 -50; comp Body { } comp playercheck { } }\n" +
            zone("seat", "hrseat", 0));
        fresh.frames(1);
        fresh.obj("Player").transform().setPosition({0, 0, 0});
        fresh.frames(1);
        EXPECT_EQ(fresh.obj("Director").get<DirectorStandIn>()->calls,
                  std::vector<std::string>{"Level3ConrolDisActive"})
            << "levelNo " << levelNo;
        fresh.engine.setStore(nullptr);  // the store outlives this world: it must not call its engine after it
    }
}

TEST_F(Zones, AMissingDirectorStepIsALoggedNoOp) {
    // No director at all: the entry is logged as a no-op and the player goes on.
    w.load("object Player { pos 0 0 -50; comp Body { } comp playercheck { } }\n" + zone("seat", "devsitting", 0));
    w.frames(1);
    enter("seat");
    bool logged = false;
    for (const auto& line : logs()) logged |= line.find("DevSittingStart") != std::string::npos;
    EXPECT_TRUE(logged);
}

// --- the form hand-out ---------------------------------------------------------------------

std::string formZones() {
    // Five sets of a hidden form, a candidate with an Animator and a formgive zone, the zones at x
    // 10 to 50. FormActive ties a set together by object name, so the names here must match those
    // the tests look up.
    std::string out;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        // Starts inactive, so finding it active later proves that the hand-out showed it.
        out += "object form" + n + " { active false }\n";
        out += "object cand" + n + " { comp Animator { } }\n";
        out += zone("give" + n, "formgive", 10.0f * i,
                    "comp FormActive { formToactive form" + n + "; writingAnim cand" + n + " }");
    }
    return out;
}

struct FormDay {
    int levelNo;
    // Must not be null: the tests read its first character to tell an empty name from a real one.
    const char* completion;  // "" for none
};

class FormHandOut : public Zones, public ::testing::WithParamInterface<FormDay> {};

// Five entries on one day, one more than the four that complete it, so both sides of the limit are
// seen.
TEST_P(FormHandOut, CountsEachFormAndCompletesOnlyOnTheFourthOfAFormDay) {
    const FormDay day = GetParam();
    store.setInt("levelNo", day.levelNo);
    load(formZones());
    // Copies of the growing call list, one per hand-out: index 2 is the state after the third
    // form, index 3 after the fourth. As nothing is cleared, an equal list at index 4 means the
    // fifth added no call.
    std::vector<std::vector<std::string>> callsAfter;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        enter("give" + n);
        EXPECT_TRUE(w.obj("form" + n).activeSelf()) << "form " << n << " shown";
        auto* a = w.obj("cand" + n).get<Animator>();
        EXPECT_TRUE(a->getBool("writing"));
        EXPECT_FALSE(a->getBool("sit"));
        EXPECT_FALSE(w.obj("give" + n).activeSelf()) << "zone " << n << " gone after its hand-out";
        EXPECT_EQ(playercheck::formIndex, i);
        callsAfter.push_back(director->calls);
        leave();
    }
    // The count goes to the debug log, the number alone.
    std::vector<std::string> counts;
    // One digit is enough to recognise a count here, because it never passes 5.
    for (const auto& line : logs())
        if (line.size() == 1 && std::isdigit(static_cast<unsigned char>(line[0]))) counts.push_back(line);
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    const std::vector<std::string> none;
    const std::vector<std::string> done = *day.completion ? std::vector<std::string>{day.completion} : none;
    EXPECT_EQ(callsAfter[2], none) << "nothing before the fourth";
    EXPECT_EQ(callsAfter[3], done) << "the fourth hand-out completes a form day";
    EXPECT_EQ(callsAfter[4], done) << "a fifth calls nothing more";

    // The zone of a form already handed out is gone: walking there again hands out nothing.
    enter("give1");
    EXPECT_EQ(playercheck::formIndex, 5);
}

INSTANTIATE_TEST_SUITE_P(Days, FormHandOut,
                         ::testing::Values(FormDay{3, "FormDistributionDone"}, FormDay{5, "FormDistributionDoneDev"},
                                           FormDay{17, "FormDistributionDoneQA"}, FormDay{0, ""}, FormDay{2, ""},
                                           FormDay{4, ""}, FormDay{6, ""}, FormDay{16, ""}, FormDay{18, ""},
                                           FormDay{19, ""}),
                         [](const auto& info) {
                             // Gives names such as levelNo3_FormDistributionDone or levelNo0_none.
                             // GoogleTest requires them to be unique and made of letters, digits
                             // and underscores.
                             const FormDay& d = info.param;
                             return "levelNo" + std::to_string(d.levelNo) + "_" +
                                    (*d.completion ? d.completion : "none");
                         });

TEST_F(Zones, TheDirectorsStartOfTheSceneStartsTheCountAgain) {
    store.setInt("levelNo", 3);
    const std::string scene =
        "object GameController { comp LevelControl { } }\n"
        "object Player { pos 0 0 -50; comp Body { } comp playercheck { } }\n" +
        formZones();
    w.load(scene, "GamePlay");
    w.frames(1);
    for (const char* n : {"give1", "give2", "give3"}) {
        enter(n);
        leave();
    }
    // Makes sure there is a count to reset; otherwise the 0 expected after the reload would prove
    // nothing.
    ASSERT_EQ(playercheck::formIndex, 3);
    w.load(scene, "GamePlay");  // a restart reloads the gameplay scene
    w.frames(1);
    EXPECT_EQ(playercheck::formIndex, 0);
    enter("give1");
    EXPECT_EQ(playercheck::formIndex, 1);
    // The counts logged, the day's own script speaking in between: 1, 2, 3, then 1 again.
    std::vector<std::string> counts;
    // Accepts lines made of digits only, of any length, which drops the other messages logged in
    // between.
    for (const auto& line : logs())
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) counts.push_back(line);
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "1"}));
}

TEST_F(Zones, AFormZoneWithoutItsHolderStillCountsAndDisappears) {
    // No inner components, so the zone has the formgive tag but no FormActive to say which form to
    // show.
    load(zone("bare", "formgive", 0));
    enter("bare");
    EXPECT_EQ(playercheck::formIndex, 1);
    EXPECT_FALSE(w.obj("bare").activeSelf());
    bool warned = false;
    for (const auto& line : logs()) warned |= line.find("has no FormActive") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(Zones, TheCountStartsAgainForANewRunAndWhenTheDirectorResetsIt) {
    store.setInt("levelNo", 3);
    load(formZones());
    enter("give1");
    leave();
    enter("give2");
    ASSERT_EQ(playercheck::formIndex, 2);

    Registry::get().resetRunState();  // what a new run does
    EXPECT_EQ(playercheck::formIndex, 0);

    // The director puts it back to 0 at each scene start; the next four complete the day.
    playercheck::formIndex = 0;
    // The player still stands in give2, so each round leaves before it enters. These are the third
    // to fifth entries of the test but only 1 to 3 of the new count. Had the old 2 survived, give4
    // would have been the fourth and called FormDistributionDone.
    for (const char* n : {"give3", "give4", "give5"}) {
        leave();
        enter(n);
    }
    EXPECT_EQ(playercheck::formIndex, 3);
    EXPECT_TRUE(director->calls.empty());
}

}  // namespace
}  // namespace td::test

namespace td::test {
namespace {

// The families of days add their zones where their scripts are written; a second row of a
// tag would make one zone call two days' steps, so it is refused and `--check` names it.
TEST(ZoneTable, ATagGivenTwiceIsRefusedAndReportedWithItsPlace) {
    // The table is shared by the whole process, so the test compares its size before and after
    // instead of expecting a fixed number.
    const std::size_t rows = playercheck::zoneTable().size();
    EXPECT_FALSE(playercheck::addZone("hrseatlvl4", "Level6ConrolDisActive"));
    EXPECT_EQ(playercheck::zoneTable().size(), rows);
    // Goes through all rows without stopping at the first match, so a second row with the other
    // step would fail the check.
    for (const auto& row : playercheck::zoneTable())
        if (row.tag == "hrseatlvl4") {
            EXPECT_EQ(row.step, "Level4ConrolDisActive") << "the first row stays";
        }
    const auto faults = Registry::get().faults();
    // Both parts must be in the same entry: the source file of the refused addZone call, which is
    // this one, and the message naming the tag with the step that holds it.
    const bool named = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
        return f.find("ZoneTest.cpp:") != std::string::npos &&
               f.find("the zone tag \"hrseatlvl4\" is in the zone table already (step Level4ConrolDisActive)") !=
                   std::string::npos;
    });
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace td::test
