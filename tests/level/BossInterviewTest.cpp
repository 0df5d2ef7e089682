// The boss's interview days (2 and 14) in the shipped gameplay scene: each step at its time
// after the touch that leads to it, the CV sheet in the day's order, the walks over before the
// seated figures take their place, and the level-complete panel 12.5 s after the hire.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTol = kFrame + 1e-6;

struct BossCase {
    int levelNo;
    double setupAfterStart;
    const char *setup, *opening, *cvButton, *properStart, *startButton, *startStep, *firstSeated;
    const char *nextButton, *nextStep, *secondComesIn, *secondSeated, *hireButton, *hireStep;
    const char *firstWalking, *firstSeatedFigure, *secondWalking, *secondSeatedFigure, *congratulations;
    float firstSheetY, secondSheetY;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << "day " << c.levelNo + 1; }

const BossCase kBossDays[] = {
    {1,
     4.0,
     "Level2Working",
     "Day2Start",
     "cvTxtBtn",
     "Level2Startproper",
     "startInterviewBtn",
     "StartInterview",
     "SittingCandidate1Active",
     "nxtBtn",
     "NextBnCandidate",
     "firstGosecondIn",
     "SittingCandidate2Active",
     "hireBtn",
     "HireBtnCandidate",
     "hrcandidate1walk",
     "hrcandidate1",
     "hrcandidate2walk",
     "hrcandidate2",
     "congratspanelCandidate",
     7.6f,
     7.4f},
    {13,
     0.0,
     "Level14Working",
     "Day14Start",
     "cvTxt14Btn",
     "Level14Startproper",
     "startInterviewBtn14",
     "StartInterview14",
     "SittingCandidate1Active14",
     "nxtBtn14",
     "NextBnCandidate14",
     "firstGosecondIn14",
     "SittingCandidate14Active",
     "hireBtn14",
     "HireBtnCandidate14",
     "cgcandidnew1walk",
     "cgcandidnew1",
     "cgcandidnew2walk",
     "cgcandidnew2",
     "congratspanelCandidate14",
     7.4f,
     7.6f},
};

class BossInterview : public ::testing::TestWithParam<BossCase> {
protected:
    // Runs frames until `button` is a live button; the game time it became so.
    double untilLive(DayWorld& w, const std::string& button, double limit = 60.0) {
        const double until = w.engine.clock().gameTime + limit;
        while (!w.buttonLive(button) && w.engine.clock().gameTime < until) w.frames(1);
        EXPECT_TRUE(w.buttonLive(button)) << button << " never became live";
        return w.engine.clock().gameTime;
    }
    static double only(const std::vector<double>& times, const char* step) {
        EXPECT_EQ(times.size(), 1u) << step;
        return times.empty() ? -1.0 : times.front();
    }
    // When the walker sat its character down (the "Sit" state it plays at the seat).
    static double satDownAt(DayWorld& w, const char* who, double after) {
        for (const auto& e : w.events("anim", who))
            if (e.get("op") == "play" && e.get("name") == "Sit" && e.t >= after) return e.t;
        return -1.0;
    }
};

TEST_P(BossInterview, EachStepComesAtItsTimeAfterTheTouchThatLeadsToIt) {
    const BossCase& c = GetParam();
    DayWorld w(c.levelNo);
    w.startDay();
    const double opening = w.runUntilStep(c.opening, 30.0);
    ASSERT_GE(opening, 0.0);
    const double start = w.directorStart();
    EXPECT_NEAR(only(w.stepTimes(c.setup), c.setup) - start, c.setupAfterStart, kTol);
    EXPECT_NEAR(opening - start, c.setupAfterStart, kTol);

    // The title for 3 s after the fade, then the CV panel and its button.
    EXPECT_NEAR(untilLive(w, c.cvButton) - opening, 4.5, kTol);
    for (const char* view : {"bgTxt"}) EXPECT_FALSE(w.live(view));
    w.tap(c.cvButton);
    EXPECT_EQ(w.stepTimes(c.properStart).size(), 1u);
    EXPECT_FALSE(w.buttonLive(c.cvButton));

    untilLive(w, c.startButton);
    w.tap(c.startButton);
    const double started = only(w.stepTimes(c.startStep), c.startStep);
    EXPECT_FALSE(w.buttonLive(c.startButton));
    EXPECT_NEAR(untilLive(w, c.nextButton) - started, 4.0, kTol);
    EXPECT_NEAR(only(w.stepTimes(c.firstSeated), c.firstSeated) - started, 4.0, kTol);
    const double firstSat = satDownAt(w, c.firstWalking, started);
    ASSERT_GE(firstSat, 0.0) << "the first candidate's walk never ended on the chair";
    EXPECT_LT(firstSat, started + 4.0) << "the walking figure is swapped before it sat down";
    EXPECT_TRUE(w.live(c.firstSeatedFigure));
    EXPECT_FALSE(w.live(c.firstWalking));

    w.tap(c.nextButton);
    const double next = only(w.stepTimes(c.nextStep), c.nextStep);
    EXPECT_FALSE(w.buttonLive(c.nextButton));
    EXPECT_TRUE(w.live(c.firstWalking)) << "the first candidate walks out";
    auto* door = w.obj("doorLvl4").get<Animator>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->getBool("dooropen"));
    EXPECT_NEAR(only(w.stepTimes(c.secondComesIn), c.secondComesIn) - next, 0.0, kTol);
    EXPECT_NEAR(untilLive(w, c.hireButton) - next, 10.0, kTol);
    EXPECT_NEAR(only(w.stepTimes(c.secondSeated), c.secondSeated) - next, 3.0, kTol);
    const double secondSat = satDownAt(w, c.secondWalking, next);
    ASSERT_GE(secondSat, 0.0);
    EXPECT_LT(secondSat, next + 7.0);
    EXPECT_TRUE(w.live(c.secondSeatedFigure));

    w.tap(c.hireButton);
    const double hired = only(w.stepTimes(c.hireStep), c.hireStep);
    EXPECT_TRUE(w.live(c.congratulations));
    EXPECT_FALSE(w.buttonLive(c.hireButton));
    const double complete = w.runUntilStep("LevelCompleteFunction", hired + 20.0);
    EXPECT_NEAR(only(w.stepTimes("FadeFunction"), "FadeFunction") - hired, 10.0, kTol);
    EXPECT_NEAR(complete - hired, 12.5, kTol);
    EXPECT_EQ(w.stepTimes("LevelCompleteFunction").size(), 1u);
    EXPECT_EQ(w.obj("lvlcompinterview").get<Text>()->text(), "2");

    // The CV shows the candidate in the chair: the first from the setup on, the second from
    // the moment the first is sent away.
    std::vector<std::pair<double, float>> sheets;
    for (const auto& e : w.events("offset"))
        if (e.get("material") == "hr" && e.t >= start) sheets.emplace_back(e.t, std::stof(e.get("y")));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_NEAR(sheets[0].first - start, c.setupAfterStart, kTol);
    EXPECT_FLOAT_EQ(sheets[0].second, c.firstSheetY);
    EXPECT_NEAR(sheets[1].first, next, 1e-9);
    EXPECT_FLOAT_EQ(sheets[1].second, c.secondSheetY);
}

// The boss days never hand the player the walking controls.
TEST_P(BossInterview, ThePlayerNeverWalks) {
    const BossCase& c = GetParam();
    DayWorld w(c.levelNo);
    w.startDay();
    w.run(20.0);
    for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_FALSE(w.live(control)) << control;
    EXPECT_FALSE(w.live(c.startButton)) << "nothing starts the interview before the CV panel is closed";
}

INSTANTIATE_TEST_SUITE_P(Days, BossInterview, ::testing::ValuesIn(kBossDays),
                         [](const auto& info) { return "day" + std::to_string(info.param.levelNo + 1); });

}  // namespace
}  // namespace td::test
