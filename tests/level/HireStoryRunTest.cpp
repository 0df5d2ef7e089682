// The story follows the player's hires, in the real program: for each hiring day and each
// candidate the player may hire, the autoplay player hires that candidate and plays on into
// the next day, whose lines name the hire; and the later days, played through on a saved game
// that holds hires, show them in their lines, voices and introductions, the story's cast standing in
// for a saved value that names nobody who could be hired.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// The path is read in one go. A file that cannot be opened gives "", so a run that left no trace
// shows up as missing lines and clips in the checks, not as an exception.
std::string readAll(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// Whether the trace holds an event with this exact text or clip (a line typed to its end).
bool hasText(const std::string& trace, const std::string& line) {
    // The closing quote is part of the search, so only a whole text matches: the start of a longer
    // sentence is not found. The line is compared byte for byte and put in without escaping, so a
    // table entry has to be spelled as the trace writes it.
    return trace.find("\"ev\":\"text\"") != std::string::npos &&
           trace.find("\"text\":\"" + line + "\"") != std::string::npos;
}
// The quote after the clip name keeps a short name from matching a longer one:
// "voice/level5convo1" is not found in a trace that only played "voice/level5convo1_lucas". The op
// and the clip must also stand side by side in this order.
bool playsClip(const std::string& trace, const std::string& clip) {
    return trace.find("\"op\":\"play\",\"clip\":\"" + clip + "\"") != std::string::npos;
}

// Plays the real program without a window until the step named in `until` and hands back the whole
// trace as one string. The save and the trace both live in the caller's `dir`, so a test that
// needs independent runs has to pass a new TempDir each time.
std::string run(TempDir& dir, std::vector<std::string> args, const std::string& until) {
    const std::string trace = dir / "trace.jsonl";
    std::vector<std::string> all = {
        "--headless", "--bot", "--fresh", "--save", dir / "save", "--data", TD_SOURCE_DATA_DIR,
        "--seed",     "7",     "--trace", trace,    "--until",    until};
    // The caller's arguments come after the common ones on purpose: the hire-drawing test passes
    // its own --seed behind the default 7 and relies on the later one counting.
    all.insert(all.end(), args.begin(), args.end());
    const ProcessResult r = runBinary(all);
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value. After
    // a failed run the trace so far is still returned, and the caller's checks report on it as
    // well.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    return readAll(trace);
}

struct HireCase {
    int day;
    const char* hire;
    const char* nextDaysStep;  // reached once the next day's line is typed
    const char* line;          // the next day's line, naming the hire
};

// Each row starts from an empty save on its hiring day, so earlier hires fall back to the story's:
// the day 4 rows expect Jack though no day 2 was played. On day 6 the second name is the candidate
// interviewed right after the hire: lilly brings Ben, ben brings Noah, noah brings Harry.
const HireCase kHireCases[] = {
    {2, "jack", "step:Level3ConrolActive",
     "Jack is a good start, but our design team is still overloaded. We need one more designer."},
    {4, "oliver", "step:Level5ConrolActiveAfterBoss", "Good morning! Jack and Oliver start in the design team today."},
    {4, "lucas", "step:Level5ConrolActiveAfterBoss", "Good morning! Jack and Lucas start in the design team today."},
    {4, "freya", "step:Level5ConrolActiveAfterBoss", "Good morning! Jack and Freya start in the design team today."},
    {6, "lilly", "step:Level7ConrolActiveAfterBoss",
     "Lilly and Ben start in development today. They were both too good to let go! Please explain the new project to "
     "them."},
    {6, "ben", "step:Level7ConrolActiveAfterBoss",
     "Ben and Noah start in development today. They were both too good to let go! Please explain the new project to "
     "them."},
    {6, "noah", "step:Level7ConrolActiveAfterBoss",
     "Noah and Harry start in development today. They were both too good to let go! Please explain the new project to "
     "them."},
    {14, "sophie", "step:ConvoEndLvl15", "Please welcome Sophie, the newest member of our design team."},
    {18, "tom", "step:ConvoEndLvl19", "Good morning, team! Tom, our new tester, joins us today."},
    {18, "nina", "step:ConvoEndLvl19", "Good morning, team! Nina, our new tester, joins us today."},
    {18, "sam", "step:ConvoEndLvl19", "Good morning, team! Sam, our new tester, joins us today."},
};

class HireIntoTheNextDay : public ::testing::TestWithParam<HireCase> {};

TEST_P(HireIntoTheNextDay, TheNextDayNamesTheCandidateThePlayerHired) {
    const HireCase c = GetParam();
    TempDir dir;
    const std::string day = std::to_string(c.day);
    // The stop step belongs to the day after c.day, so one process has to finish the hiring day,
    // save the hire and go on into the next day. For {4, "oliver"} the program gets --day 4 --hire
    // 4=oliver and stops in day 5.
    const std::string trace =
        run(dir, {"--start", "GamePlay", "--day", day, "--hire", day + "=" + c.hire}, c.nextDaysStep);
    EXPECT_NE(trace.find("\"ev\":\"pref\",\"key\":\"hiredOnDay" + day + "\",\"value\":\"" + c.hire + "\""),
              std::string::npos)
        << "the hire is saved";
    EXPECT_TRUE(hasText(trace, c.line)) << "day " << c.day + 1 << " does not say: " << c.line;
}

// The hire is part of the name because gtest needs unique names and days 4, 6 and 18 have several
// rows, as in day4_oliver and day4_lucas.
INSTANTIATE_TEST_SUITE_P(EveryHire, HireIntoTheNextDay, ::testing::ValuesIn(kHireCases), [](const auto& info) {
    return "day" + std::to_string(info.param.day) + "_" + info.param.hire;
});

// The saved hire of a run's trace ("" for none).
std::string savedHire(const std::string& trace, int day) {
    // The key ends with the quote that opens the value, so the name starts right behind the match
    // and runs to the next quote: "value":"tom" gives tom. The first such event in the trace
    // counts.
    const std::string key = "\"ev\":\"pref\",\"key\":\"hiredOnDay" + std::to_string(day) + "\",\"value\":\"";
    const auto at = trace.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return trace.substr(from, trace.find('"', from) - from);
}

// Without --hire the player draws whom to hire from the seed: always someone who can be hired,
// the same for the same seed, and not always the same one.
TEST(BotHiring, DrawsTheHireFromTheSeedAmongThoseWhoCanBeHired) {
    std::set<std::string> hired;
    for (int seed = 1; seed <= 8; ++seed) {
        std::string first;
        for (int again = 0; again < 2; ++again) {
            // A new folder for each of the two runs, so the second cannot pick up the hire saved
            // by the first and has to draw it again.
            TempDir dir;
            const std::string trace = run(dir, {"--start", "GamePlay", "--day", "18", "--seed", std::to_string(seed)},
                                          "step:LevelCompleteFunction");
            const std::string hire = savedHire(trace, 18);
            // A run that saved no hire gives "" and fails here too.
            EXPECT_TRUE(hire == "tom" || hire == "nina" || hire == "sam") << "seed " << seed << ": " << hire;
            if (again == 0) first = hire;
            EXPECT_EQ(hire, first) << "seed " << seed << " hired differently the second time";
        }
        hired.insert(first);
    }
    // Two different hires among the eight seeds are enough to show that the seed matters; asking
    // for all three would tie the test to how the draws happen to fall.
    EXPECT_GE(hired.size(), 2u);
}

struct LaterDayCase {
    const char* what;
    int day;
    // Saved values as "key=value", each handed over with its own --pref.
    std::vector<std::string> prefs;
    std::vector<std::string> lines;  // each typed to its end
    std::vector<std::string> clips;  // each played
};

// In the first row Lucas takes Freya's place, Noah takes Harry's and Harry moves to Lilly's, so
// level8harry3, Harry's own introduction, is heard in Lilly's turn. An empty clips list checks no
// voices. The last row expects the clip without a suffix, since emma cannot be hired on day 4 and
// freya is read instead.
const LaterDayCase kLaterDays[] = {
    {"day 8 introduces Lucas second, Noah third and the boss's Harry fourth",
     8,
     {"hiredOnDay4=lucas", "hiredOnDay6=noah"},
     {"Hi, I'm Lucas, the other new designer.", "I come from a print shop in Berlin, where I retouched photos.",
      "Hello, I'm Noah, one of the new developers.", "I love databases. Yes, really. Ask me anything about them.",
      "Hi, I'm Harry, the other new developer.", "I write code by day and fix it by night."},
     {"voice/level8freya2_lucas", "voice/level8lucas3", "voice/level8harry2_noah", "voice/level8lilly1_harry",
      "voice/level8harry3"}},
    {"day 8 in French speaks of the newcomers in the masculine",
     8,
     {"languageset=2"},
     {"Ils vont entrer un par un et nous parler un peu d'eux.",
      "Écoutez bien\u00a0: désormais, vous travaillerez avec eux tous les jours."},
     {}},
    {"day 9's Employee of the Month is day 4's hire",
     9,
     {"hiredOnDay4=oliver"},
     {"Employee of the Month: Oliver! Thank you for your great work and great ideas."},
     {}},
    {"day 10 asks him to stand",
     10,
     {"hiredOnDay4=oliver"},
     {"Oliver, please stand up! You are our Employee of the Month!",
      "Let's give him a big round of applause. Well done, everyone!"},
     {"voice/level10convo7_oliver"}},
    {"day 11's Jack praises the hire",
     11,
     {"hiredOnDay4=lucas"},
     {"The design team is great, and Lucas's cakes are even better."},
     {}},
    {"day 15's guides are Jack and the hire",
     15,
     {"hiredOnDay4=oliver"},
     {"Jack and Oliver will show you around the office today."},
     {}},
    {"day 19 in German welcomes Nina as a woman",
     19,
     {"hiredOnDay18=nina", "languageset=3"},
     {"Guten Morgen, Team! Heute fängt Nina bei uns an, unsere neue Testerin.",
      "Sorgt dafür, dass sie sich bei uns wohlfühlt. Und Nina: bitte nicht alle Bugs schon am ersten Tag finden!"},
     {}},
    {"day 19 in French welcomes Sam as a man",
     19,
     {"hiredOnDay18=sam", "languageset=2"},
     {"Bonjour l'équipe\u00a0! Sam, notre nouveau testeur, nous rejoint aujourd'hui."},
     {}},
    {"a saved hire of someone who could not be hired reads as the story's",
     5,
     {"hiredOnDay4=emma"},
     {"Good morning! Jack and Freya start in the design team today."},
     {"voice/level5convo1"}},
};

class LaterDay : public ::testing::TestWithParam<LaterDayCase> {};

TEST_P(LaterDay, ShowsTheSavedHires) {
    const LaterDayCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = {"--start", "GamePlay", "--day", std::to_string(c.day)};
    for (const std::string& pref : c.prefs) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    // The run goes to the level-complete step, so the lines and clips may come at any point of the
    // day; their order is not checked.
    const std::string trace = run(dir, args, "step:LevelCompleteFunction");
    for (const std::string& line : c.lines) EXPECT_TRUE(hasText(trace, line)) << c.what << ": not said: " << line;
    for (const std::string& clip : c.clips) EXPECT_TRUE(playsClip(trace, clip)) << c.what << ": not played: " << clip;
}

// Named by index because `what` holds spaces and apostrophes, which gtest does not allow in test
// names. The numbers follow the table, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Days, LaterDay, ::testing::ValuesIn(kLaterDays),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace td::test
