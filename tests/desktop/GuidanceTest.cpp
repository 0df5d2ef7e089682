// What the window shows to guide the player, read from a real day played headless: the name of
// whoever speaks on the dialogue box, in the player's language and turn by turn; the objective
// line, which holds the day's objective while the player walks and stays away while the panel
// stating it is up; and the zone the pointer points at, the one the day waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/NamePlate.h"
#include "flow/GameRun.h"
#include "game/world/ObjectiveBoard.h"
#include "game/world/ZoneTheDayWaitsFor.h"
#include "platform/GameObject.h"

namespace td::test {
namespace {

bool runUntil(GameRun& run, const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds && !done(); waited += 0.05) run.run(0.05);
    return done();
}

bool live(GameRun& run, const char* name) {
    GameObject* o = run.engine().find(name);
    return o && o->live();
}

TEST(Guidance, TheDialogueBoxNamesWhoeverSpeaksInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* designer;
        const char* boss;
    };
    for (const Case& c :
         {Case{"1", "Designer", "Boss"}, Case{"9", "Tasarımcı", "Patron"}, Case{"5", "デザイナー", "社長"}}) {
        GameRun run({"--start", "GamePlay", "--day", "1", "--pref", std::string("languageset=") + c.language});
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(runUntil(
            run, [&] { return live(run, "talkDialog"); }, 10.0));
        GameObject& box = *run.engine().find("talkDialog");
        ASSERT_TRUE(runUntil(
            run, [&] { return !speakerOf(box).empty(); }, 5.0))
            << c.language;
        EXPECT_EQ(speakerOf(box), c.designer) << "the first line is the designer's";
        ASSERT_TRUE(runUntil(
            run, [&] { return speakerOf(box) != c.designer; }, 20.0))
            << c.language;
        EXPECT_EQ(speakerOf(box), c.boss) << "the second, the boss's";
    }
}

// Every line's plate names the one who says it: Jack's chat on day 11, and on day 12 the boss's
// talk whose last line, the thanks, is the HR manager's.
TEST(Guidance, EachLineOfABoxNamesItsOwnSpeaker) {
    struct Case {
        const char* day;
        const char* box;
        std::vector<std::string> plates;  // the plates met, in order, each once
    };
    for (const Case& c :
         {Case{"11", "level11Chat", {"Jack"}}, Case{"12", "convoPanellvl12", {"Patron", "Responsable RH"}}}) {
        GameRun run({"--start", "GamePlay", "--day", c.day, "--bot", "--seed", "7", "--pref", "languageset=2"});
        ASSERT_TRUE(run.ok()) << "day " << c.day;
        ASSERT_TRUE(runUntil(
            run, [&] { return live(run, c.box); }, 60.0))
            << c.box;
        GameObject& box = *run.engine().find(c.box);
        std::vector<std::string> met;
        while (live(run, c.box)) {
            if (const std::string plate = speakerOf(box); !plate.empty() && (met.empty() || met.back() != plate))
                met.push_back(plate);
            run.run(0.05);
        }
        EXPECT_EQ(met, c.plates) << "day " << c.day;
    }
}

TEST(Guidance, ABoxWhoseSpeakerIsUnknownHasNoName) {
    GameRun run({"--start", "GamePlay", "--day", "1"});
    ASSERT_TRUE(run.ok());
    run.run(1.0);
    EXPECT_EQ(speakerOf(*run.engine().find("skipBtn")), "") << "not a dialogue box";
}

TEST(Guidance, TheObjectiveLineHoldsTheObjectiveWhileThePlayerWalks) {
    GameRun run({"--start", "GamePlay", "--day", "1"});
    ASSERT_TRUE(run.ok());
    GameObject* boardObject = run.engine().find("objectiveBoard");
    ASSERT_NE(boardObject, nullptr);
    const ObjectiveBoard* board = boardObject->get<ObjectiveBoard>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(runUntil(
        run, [&] { return live(run, "skipBtn"); }, 10.0));
    EXPECT_FALSE(board->showing()) << "nothing to say during the conversation";
    ASSERT_TRUE(run.tap("skipBtn"));
    ASSERT_TRUE(runUntil(
        run, [&] { return live(run, "congratsBtn"); }, 5.0));
    run.run(0.2);
    GameObject* statement = run.engine().find("level1/day1Canvas/congratulation/objective");
    ASSERT_NE(statement, nullptr);
    const std::string stated = statement->get<Text>()->text();
    EXPECT_FALSE(stated.empty());
    EXPECT_EQ(board->objective(), stated);
    EXPECT_FALSE(board->showing()) << "the panel itself states it";
    ASSERT_TRUE(run.tap("congratsBtn"));
    ASSERT_TRUE(runUntil(
        run, [&] { return live(run, "joystick"); }, 5.0));
    run.run(0.2);
    EXPECT_TRUE(board->showing()) << "walking, the panel closed";
    EXPECT_EQ(board->objective(), stated);

    // Where the pointer points: a live zone the player's character acts on.
    GameObject* player = run.engine().find("player");
    ASSERT_NE(player, nullptr);
    const GameObject* zone = zoneTheDayWaitsFor(run.engine(), player->transform().position());
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->live());
    EXPECT_TRUE(zoneTagTheGameKnows(zone->tag())) << zone->tag();
}

// Days whose start panel states the task under the bare heading "Objective": the line the
// player walks with is the task, not the heading.
TEST(Guidance, TheObjectiveLineStatesTheTaskOfAPanelHeadedObjective) {
    struct Case {
        const char* day;
        const char* button;
        const char* statement;
    };
    for (const Case& c : {Case{"3", "hrStartBtn", "level3/level3Canvas/hrStart/instruction"},
                          Case{"9", "startPanellvl9Btn", "level9/level9Canvas/startPanellvl9/objective"}}) {
        GameRun run({"--start", "GamePlay", "--day", c.day, "--pref", "languageset=2"});
        ASSERT_TRUE(run.ok()) << "day " << c.day;
        const ObjectiveBoard* board = run.engine().find("objectiveBoard")->get<ObjectiveBoard>();
        ASSERT_TRUE(runUntil(
            run, [&] { return live(run, c.button); }, 20.0))
            << "day " << c.day;
        GameObject* statement = run.engine().find(c.statement);
        ASSERT_NE(statement, nullptr) << c.statement;
        run.run(0.2);
        const std::string task = statement->get<Text>()->text();
        EXPECT_FALSE(task.empty()) << c.statement;
        ASSERT_TRUE(run.tap(c.button));
        ASSERT_TRUE(runUntil(
            run, [&] { return live(run, "joystick") && board->showing(); }, 120.0))
            << "day " << c.day;
        EXPECT_EQ(board->objective(), task) << "day " << c.day;
    }
}

}  // namespace
}  // namespace td::test
