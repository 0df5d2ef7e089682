// The autoplay player plays each interview day to its level-complete panel in the real
// program, straight into the day and from the boot screen, at 30, 60 and 240 frames a second
// and several seeds, with the day's interview count on the panel and the closing steps at
// their times after the hire whatever the frame rate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// Runs the game binary once per case as a separate process and judges it by its exit status, its
// printed output and its trace file. A table gives each day's hire step, the delay from there to
// the panel and the interview count; botCases crosses it with frame rates and adds one boot run
// per day. The test turns a case into command-line arguments, then has stepTime pick the two step
// times out of the trace and compares their difference with the table.
struct InterviewDay {
    int day;
    const char* hireStep;
    double panelAfterHire;
    int interviews;
};

const InterviewDay kInterviewDays[] = {
    {2, "HireBtnCandidate", 12.5, 2},    {4, "HireBtnCandidateCG", 7.5, 4},  {6, "HireBtnCandidateDev", 7.5, 4},
    {14, "HireBtnCandidate14", 12.5, 2}, {18, "HireBtnCandidateQA", 7.5, 4},
};

struct BotCase {
    InterviewDay day;
    int fps;
    int seed;
    bool fromBoot;
};

void PrintTo(const BotCase& c, std::ostream* os) { *os << "day " << c.day.day << " at " << c.fps << " fps"; }

// The game time of the first `step` event of `name` in a trace file, or -1.
double stepTime(const std::string& trace, const std::string& name) {
    std::istringstream lines(trace);
    // Both quotes are part of the key, so a search for HireBtnCandidate does not stop at
    // HireBtnCandidateCG or HireBtnCandidate14.
    const std::string key = "\"name\":\"" + name + "\"";
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ev\":\"step\"") == std::string::npos || line.find(key) == std::string::npos) continue;
        const auto at = line.find("\"t\":");
        // The offset 4 is the length of the "t": key; stod then reads the number and stops at the
        // first character that cannot belong to it.
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 4));
    }
    return -1.0;
}

class InterviewBotRun : public ::testing::TestWithParam<BotCase> {};

TEST_P(InterviewBotRun, PlaysTheDayToItsLevelCompletePanel) {
    const BotCase c = GetParam();
    TempDir dir;
    std::vector<std::string> args = {"--headless",
                                     "--data",
                                     TD_SOURCE_DATA_DIR,
                                     "--bot",
                                     "--fresh",
                                     "--save",
                                     dir / "save",
                                     "--seed",
                                     std::to_string(c.seed),
                                     "--fps",
                                     std::to_string(c.fps),
                                     "--trace",
                                     dir / "trace.jsonl",
                                     "--until",
                                     "step:LevelCompleteFunction"};
    // The prefs count days from zero while --day counts from one: day 14 is "13" here.
    const std::string index = std::to_string(c.day.day - 1);
    if (c.fromBoot) {
        for (const std::string& pref : {"levelNo=" + index, "UnlockedLevel=" + index}) {
            args.push_back("--pref");
            args.push_back(pref);
        }
    } else {
        for (const std::string& a :
             {std::string("--start"), std::string("GamePlay"), std::string("--day"), std::to_string(c.day.day)})
            args.push_back(a);
    }
    const ProcessResult r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string done = "bot: day " + std::to_string(c.day.day) + " complete in ";
    const auto line = r.out.find(done);
    ASSERT_NE(line, std::string::npos) << r.out;
    // The search starts at the day's own line, and the leading comma and space keep a count of 12
    // from passing as 2.
    EXPECT_NE(r.out.find(", " + std::to_string(c.day.interviews) + " interviews", line), std::string::npos) << r.out;

    std::stringstream trace;
    trace << std::ifstream(dir / "trace.jsonl").rdbuf();
    const double hired = stepTime(trace.str(), c.day.hireStep);
    const double panel = stepTime(trace.str(), "LevelCompleteFunction");
    // A missing or empty trace also ends here, since stepTime then gives -1. The panel needs no
    // such check: -1 minus a hire time of zero or more can't come near a positive delay.
    ASSERT_GE(hired, 0.0);
    // Steps land on frames, so the delay may be off by one frame: about 0.033 s at 30 fps but
    // 0.0042 s at 240.
    EXPECT_NEAR(panel - hired, c.day.panelAfterHire, 1.0 / c.fps + 1e-6);
}

std::vector<BotCase> botCases() {
    std::vector<BotCase> cases;
    for (const InterviewDay& d : kInterviewDays) {
        // The seed differs for each pair of day and rate: day 2 gets 332, 662 and 2642.
        for (int fps : {30, 60, 240}) cases.push_back({d, fps, 11 * fps + d.day, false});
        cases.push_back({d, 60, 5, true});
    }
    return cases;
}

// Test names must be unique, and the suffix separates day2_60fps from day2_60fps_fromBoot.
INSTANTIATE_TEST_SUITE_P(Days, InterviewBotRun, ::testing::ValuesIn(botCases()), [](const auto& info) {
    const BotCase& c = info.param;
    return "day" + std::to_string(c.day.day) + "_" + std::to_string(c.fps) + "fps" + (c.fromBoot ? "_fromBoot" : "");
});

}  // namespace
}  // namespace td::test
