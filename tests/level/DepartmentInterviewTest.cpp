// The department interview days (4, 6 and 18) in the shipped gameplay scene, played by hand:
// the arrivals 3 s apart and control at 15 s, the four hand-outs, the desk, the review's three
// forms, the confirmation, the candidates called in one by one and the hire; each step at its
// time after the touch or entry that leads to it.
#include <gtest/gtest.h>

#include "game/world/playercheck.h"
#include "platform/Animator.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

// The tests step the game one sixtieth of a second at a time. A time read by polling once a frame
// can therefore come out up to one frame late, and kTol allows that frame plus a sliver for
// rounding.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kTol = kFrame + 1e-6;

// One row describes one day. Most strings are looked up exactly as written, as trace steps, scene
// objects or buttons, so a misspelt one fails the test at run time and not at compile time.
struct DeptCase {
    int levelNo;
    const char *opening, *controlsOn, *startButton, *formsDone, *deskStep, *review, *proceed, *confirm, *nextOn;
    const char *nextStep, *hireStep, *closing;
    const char *deskZone, *reviewButton, *proceedButton, *nextButton, *hireControl, *donePanel, *congratulations;
    std::array<const char*, 4> arriving, zones;
    std::array<const char*, 3> changes;
    bool stopsWriting;
    // Game seconds from the confirmation step until nextButton becomes live.
    double nextAfter;
    // The sheet offset recorded by the confirmation, followed in nextY by the offsets of the three
    // calls for a next candidate, in the order they are made.
    float confirmY;
    std::array<float, 3> nextY;
    // levelNo counts from zero, so index 3 is day 4.
    int day() const { return levelNo + 1; }
    // Builds the names that differ only by day number: n("hire") gives "hire4" in the row with
    // levelNo 3 and "hire18" in the row with levelNo 17.
    std::string n(const char* stem) const { return stem + std::to_string(day()); }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeptCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeptCase& c, std::ostream* os) { *os << "day " << c.day(); }

// The rows are filled by position. Nearly all the leading fields are const char*, so two swapped
// names still compile; keep each row in the order of the declaration.
const DeptCase kDepartmentDays[] = {
    {3,
     "Day4Start",
     "Level4ConrolActive",
     "startBtn4",
     "FormDistributionDone",
     "Level4ConrolDisActive",
     "NextBnCandidateLvl4",
     "Proceedbtn",
     "ProceedPanelbtn",
     "NxtBtnBossActive",
     "NextBnCandidatelvl4Boss",
     "HireBtnCandidateCG",
     "FadeFunctionCG",
     "hrsitZone",
     "nxtBtncg",
     "proceedBtn",
     "nxtBtnBoss",
     "hireBtnlvl4",
     "doneInterview",
     "congratspanelCandidateCg",
     {"candid1", "candid2", "candid3", "candid4"},
     {"candid1zone", "candid2zone", "candid3zone", "candid4zone"},
     {"SecondCandidate", "ThirdCandidate", "FourthCandidate"},
     false,
     4.0,
     8.4f,
     {8.0f, 8.2f, 8.6f}},
    {5,
     "Day6Start",
     "Level6ConrolActive",
     "startBtn6",
     "FormDistributionDoneDev",
     "Level6ConrolDisActive",
     "NextBnCandidateLvl6",
     "ProceedbtnDev",
     "ProceedPanelbtnDev",
     "NxtBtnLvl6Active",
     "NextBnCandidatelvl6Boss",
     "HireBtnCandidateDev",
     "FadeFunctionCG",
     "devsitZone",
     "nxtBtnDev",
     "proceedBtnDev",
     "nxtBtnBossDev",
     "hireBtnlvl6",
     "doneInterviewDev",
     "congratspanelCandidateDev",
     {"candid1Dev", "candid2Dev", "candid3Dev", "candid4Dev"},
     {"candid1zoneDev", "candid2zoneDev", "candid3zoneDev", "candid4zoneDev"},
     {"SecondCandidateDev", "ThirdCandidateDev", "FourthCandidateDev"},
     true,
     6.0,
     8.59f,
     {8.4f, 8.0f, 8.2f}},
    {17,
     "Day18Start",
     "Level18ConrolActive",
     "startBtn18",
     "FormDistributionDoneQA",
     "Level18ConrolDisActive",
     "NextBnCandidateLvl18",
     "ProceedbtnDev18",
     "ProceedPanelbtnDev18",
     "NxtBtnLvl18Active",
     "NextBnCandidatelvl18Boss",
     "HireBtnCandidateQA",
     "FadeFunctionQA",
     "qasitZone",
     "nxtBtnDev18",
     "proceedBtnqa",
     "nxtBtnBossDev18",
     "hireBtnlvl18",
     "doneInterviewqa",
     "congratspanelCandidateQA",
     {"candid1QA", "candid2QA", "candid3qa", "candid4qa"},
     {"candid1zoneqa", "candid2zoneqa", "candid3zoneqa", "candid4zoneqa"},
     {"SecondCandidateQA", "ThirdCandidateQA", "FourthCandidateQA"},
     true,
     4.0,
     8.59f,
     {8.4f, 8.2f, 8.0f}},
};

class DepartmentInterview : public ::testing::TestWithParam<DeptCase> {
protected:
    // Steps single frames until the button is live and returns the game time then. On a timeout it
    // records a failure but still returns the current time, so the caller carries on.
    double untilLive(DayWorld& w, const std::string& button, double limit = 60.0) {
        const double until = w.engine.clock().gameTime + limit;
        while (!w.buttonLive(button) && w.engine.clock().gameTime < until) w.frames(1);
        EXPECT_TRUE(w.buttonLive(button)) << button << " never became live";
        return w.engine.clock().gameTime;
    }
    // Requires the step to have run exactly once so far. With no run it returns -1, which makes
    // the caller's time comparison fail instead of reading an empty list.
    static double only(DayWorld& w, const char* step) {
        const auto times = w.stepTimes(step);
        EXPECT_EQ(times.size(), 1u) << step;
        return times.empty() ? -1.0 : times.front();
    }
    // The player steps into a zone (put there, as a walk ends) and the frames notice it.
    static void enterZone(DayWorld& w, const char* zone) {
        w.obj("player").transform().setPosition(w.obj(zone).transform().position());
        w.frames(3);
    }
    // Collects, in trace order, the y offsets set on one material. The bound is inclusive: an
    // offset recorded at exactly `since` counts.
    static std::vector<float> sheetsSince(DayWorld& w, const char* material, double since) {
        std::vector<float> out;
        for (const auto& e : w.events("offset"))
            if (e.get("material") == material && e.t >= since) out.push_back(std::stof(e.get("y")));
        return out;
    }
    static const char* sheetOf(const DeptCase& c) {
        return c.levelNo == 3 ? "cgCandidate" : c.levelNo == 5 ? "devCandidate" : "qaCandidate";
    }

    // From the start to the desk: the arrivals, the start panel, the four forms, the desk zone.
    void playToTheDesk(DayWorld& w, const DeptCase& c) {
        w.startDay();
        const double opening = w.runUntilStep(c.opening, 5.0);
        // An ASSERT leaves only this helper, not the test that called it, and it needs a void
        // return type. That is why the helpers returning a time use EXPECT.
        ASSERT_GE(opening, 0.0);
        const double control = w.runUntilStep(c.controlsOn, 30.0);
        // A frame, then the 3 s title and four 3 s waits between the arrivals.
        EXPECT_NEAR(control - opening, 15.0 + kFrame, kTol);
        for (int i = 0; i < 4; ++i) {
            const auto enabled = w.events("enabled", c.arriving[static_cast<std::size_t>(i)]);
            ASSERT_FALSE(enabled.empty()) << c.arriving[static_cast<std::size_t>(i)];
            // The first arrival is due 3 s and a frame after the opening, the fourth 12 s and a
            // frame; control follows 3 s after that, at 15 s.
            EXPECT_NEAR(enabled.front().t - opening, 3.0 * (i + 1) + kFrame, kTol)
                << c.arriving[static_cast<std::size_t>(i)];
        }
        for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_TRUE(w.live(control)) << control;
        w.tap(c.startButton);
        for (const char* zone : c.zones) EXPECT_TRUE(w.live(zone)) << zone;
        EXPECT_FALSE(w.live(c.deskZone)) << "the desk waits for the four forms";
        w.run(6.0);  // the last candidate sits down
        for (std::size_t i = 0; i < 4; ++i) {
            enterZone(w, c.zones[i]);
            // The count is static and so outlives a DayWorld. Expecting 1 at the first zone also
            // holds each new day to counting from zero.
            EXPECT_EQ(playercheck::formIndex, static_cast<int>(i) + 1);
            EXPECT_FALSE(w.live(c.zones[i]));
            // The step must wait for the fourth form: no run after forms 1 to 3, exactly one after
            // form 4.
            EXPECT_EQ(w.stepTimes(c.formsDone).size(), i == 3 ? 1u : 0u) << "after form " << i + 1;
        }
        EXPECT_TRUE(w.live(c.deskZone));
        for (const char* who : c.arriving)
            EXPECT_EQ(w.obj(who).get<Animator>()->getBool("writing"), !c.stopsWriting) << who;
        // The objective panel is left open: the desk itself puts it away from the forms.
        const std::string objective = "lvl" + std::to_string(c.day()) + "ObjPanel";
        EXPECT_TRUE(w.live(objective.c_str())) << objective;
        enterZone(w, c.deskZone);
        EXPECT_EQ(w.stepTimes(c.deskStep).size(), 1u);
        EXPECT_FALSE(w.live(objective.c_str())) << objective << " covers the forms at the desk";
        for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_FALSE(w.live(control)) << control;
    }

    // The review's three touches, the proceed button and the confirmation; its game time.
    double reviewAndConfirm(DayWorld& w, const DeptCase& c) {
        const double reviewFrom = w.engine.clock().gameTime;
        for (int i = 0; i < 3; ++i) {
            // The button has to be live again before each touch, so the loop waits for it and not
            // for a fixed time.
            untilLive(w, c.reviewButton);
            w.tap(c.reviewButton);
        }
        EXPECT_EQ(sheetsSince(w, sheetOf(c), reviewFrom), (std::vector<float>{8.4f, 8.2f, 8.0f}));
        EXPECT_FALSE(w.buttonLive(c.reviewButton));
        w.tap(c.proceedButton);
        w.tap(c.n("confirmBtn"));
        return only(w, c.confirm);
    }
};

TEST_P(DepartmentInterview, TheDayRunsFromTheArrivalsToTheHireOfTheLastCandidate) {
    const DeptCase& c = GetParam();
    DayWorld w(c.levelNo);
    playToTheDesk(w, c);
    const double confirmed = reviewAndConfirm(w, c);
    EXPECT_NEAR(untilLive(w, c.nextButton) - confirmed, c.nextAfter, kTol);
    // This relies on the line above, whose untilLive runs the frames in which the step happens.
    EXPECT_NEAR(only(w, c.nextOn) - confirmed, c.nextAfter, kTol);

    // Candidates 2 and 3 get the hire-or-next control, the fourth only the hire.
    std::vector<float> interviewSheets = sheetsSince(w, sheetOf(c), confirmed);
    for (int k = 0; k < 3; ++k) {
        // The first call uses the row's own button; the second and third use the hire-or-next
        // control's, such as "next4".
        const std::string nextButton = k == 0 ? c.nextButton : c.n("next");
        w.tap(nextButton);
        // This step runs once per call, so the latest run is the one to time from. The row's
        // `changes` step, by contrast, belongs to one candidate and must have run once.
        const double called = w.stepTimes(c.nextStep).back();
        EXPECT_EQ(w.stepTimes(c.changes[static_cast<std::size_t>(k)]).size(), 1u);
        EXPECT_TRUE(w.obj("doorLvl4").get<Animator>()->getBool("dooropen"));
        EXPECT_FALSE(w.live(c.hireControl));
        EXPECT_FALSE(w.live(c.nextButton));
        const std::string control = k < 2 ? c.hireControl : c.donePanel;
        const double until = called + 10.0;
        while (!w.live(control) && w.engine.clock().gameTime < until) w.frames(1);
        EXPECT_NEAR(w.engine.clock().gameTime - called, 7.0, kTol) << control;
    }
    // The list already holds the confirmation's offset, taken before the first call. Starting just
    // after `confirmed` leaves that one out and adds the later three, so levelNo 3 ends with 8.4,
    // 8.0, 8.2, 8.6.
    for (float y : sheetsSince(w, sheetOf(c), confirmed + 1e-6)) interviewSheets.push_back(y);
    EXPECT_EQ(interviewSheets, (std::vector<float>{c.confirmY, c.nextY[0], c.nextY[1], c.nextY[2]}));
    EXPECT_FALSE(w.live(c.hireControl));

    w.tap(c.n("doneHire"));
    const double hired = only(w, c.hireStep);
    const double complete = w.runUntilStep("LevelCompleteFunction", hired + 20.0);
    // The closing fade starts 5 s after the hire and the level completes 2.5 s later, 7.5 s in
    // all.
    EXPECT_NEAR(only(w, c.closing) - hired, 5.0, kTol);
    EXPECT_NEAR(complete - hired, 7.5, kTol);
    EXPECT_TRUE(w.live(c.congratulations)) << "the congratulations stay under the fade";
    EXPECT_EQ(w.obj("lvlcompinterview").get<Text>()->text(), "4");
}

// A hire with the second candidate takes the hire-or-next control with it: nothing can hire
// a second time or call the next candidate in behind the congratulations.
TEST_P(DepartmentInterview, AnEarlyHireLeavesNoInterviewControlLive) {
    const DeptCase& c = GetParam();
    DayWorld w(c.levelNo);
    playToTheDesk(w, c);
    reviewAndConfirm(w, c);
    untilLive(w, c.nextButton);
    w.tap(c.nextButton);
    untilLive(w, c.n("hire"));
    w.tap(c.n("hire"));
    for (const std::string& button : {c.n("hire"), c.n("next"), c.n("doneHire"), std::string(c.nextButton)})
        EXPECT_FALSE(w.buttonLive(button)) << button;
    w.runUntilStep("LevelCompleteFunction", w.engine.clock().gameTime + 20.0);
    // Ten more seconds outlast the 7 s a called candidate takes, so a call or second hire still
    // pending would show up in the counts below.
    w.run(10.0);
    EXPECT_EQ(w.stepTimes(c.hireStep).size(), 1u);
    EXPECT_EQ(w.stepTimes(c.closing).size(), 1u);
    EXPECT_EQ(w.stepTimes("LevelCompleteFunction").size(), 1u);
    // changes[1] is the third candidate's step, which must not run once the second is hired.
    EXPECT_EQ(w.stepTimes(c.changes[1]).size(), 0u);
}

// The suffix comes from the day number, giving day4, day6 and day18; it must be unique for each
// row.
INSTANTIATE_TEST_SUITE_P(Days, DepartmentInterview, ::testing::ValuesIn(kDepartmentDays),
                         [](const auto& info) { return "day" + std::to_string(info.param.day()); });

}  // namespace
}  // namespace td::test
