// Golden day runs: the autoplay player plays each day from `--start GamePlay --day N` with a
// fixed seed and pinned hires to its level-complete panel, and the timeline of its steps and activations must
// match the committed tests/golden/dayN.timeline line for line. A mismatch prints the first
// lines that differ and writes the whole actual timeline to the build's golden/ folder;
// TD_REWRITE_GOLDEN=1 rewrites the committed files on purpose (then review the diff). The
// timelines are found by listing tests/golden/, and each day of the game must have one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/SavedKeys.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(TD_TEST_DIR) / "golden";
constexpr const char* kSeed = "7";
// Whom the player hires on each hiring day, pinned so that no draw of the seed decides a
// timeline: the story's own hire where the player can hire them, else the first one who can be
// hired (Harry and Maya are the first interviewed on their days, whom the player can only
// send away).
const std::vector<std::string> kPinnedHires = {"--hire",  "2=jack", "--hire",    "4=freya", "--hire",
                                               "6=lilly", "--hire", "14=sophie", "--hire",  "18=tom"};

// The committed timelines, found by listing the folder: a timeline added for a new day runs
// without a change here. `problems` names each day of the game without a timeline and each
// timeline that is no day's, so neither a day nor a file can be left out unnoticed.
struct GoldenFiles {
    std::vector<int> days;  // in order
    std::vector<std::string> problems;
};

// N for "dayN.timeline" with N written plainly (no sign, no leading zero), else 0.
int dayOfTimeline(const std::string& fileName) {
    const std::string prefix = "day", suffix = ".timeline";
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix))
        return 0;
    const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.size() > 4 || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(digits);
}

GoldenFiles goldenFilesIn(const fs::path& dir, int dayCount) {
    GoldenFiles found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".timeline") continue;
        const int day = dayOfTimeline(name);
        if (day >= 1 && day <= dayCount)
            found.days.push_back(day);
        else
            found.problems.push_back(name + ": not the timeline of one of the days 1-" + std::to_string(dayCount));
    }
    if (ec) found.problems.push_back("cannot list " + dir.string() + ": " + ec.message());
    std::sort(found.days.begin(), found.days.end());
    for (int day = 1; day <= dayCount; ++day)
        if (!std::binary_search(found.days.begin(), found.days.end(), day))
            found.problems.push_back("day " + std::to_string(day) + " has no golden timeline (day" +
                                     std::to_string(day) + ".timeline)");
    std::sort(found.problems.begin(), found.problems.end());
    return found;
}

std::string field(const std::string& line, const std::string& key) {
    const std::regex re("\"" + key + "\":(\"([^\"\\\\]|\\\\.)*\"|[^,}]*)");
    std::smatch m;
    if (!std::regex_search(line, m, re)) return {};
    std::string v = m[1];
    if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

// The steps and activations of a trace, one line each: "game-time step NAME" or
// "game-time active PATH on|off".
std::vector<std::string> timelineOf(const fs::path& trace) {
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string ev = field(line, "ev");
        if (ev != "step" && ev != "active") continue;
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", std::stod(field(line, "t")));
        if (ev == "step")
            lines.push_back(std::string(t) + " step " + field(line, "name"));
        else
            lines.push_back(std::string(t) + " active " + field(line, "path") +
                            (field(line, "on") == "true" ? " on" : " off"));
    }
    return lines;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const auto& l : lines) out << l << '\n';
}

// The first lines at which the two timelines part, with a little context.
std::string firstDifferences(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    std::ostringstream s;
    s << "first difference at line " << i + 1 << ":\n";
    for (std::size_t k = i; k < i + 5 && (k < want.size() || k < got.size()); ++k) {
        s << "  golden: " << (k < want.size() ? want[k] : "(end)") << "\n";
        s << "  actual: " << (k < got.size() ? got[k] : "(end)") << "\n";
    }
    return s.str();
}

class GoldenDay : public ::testing::TestWithParam<int> {};

TEST_P(GoldenDay, TheBotsTimelineMatchesTheCommittedOne) {
    const int day = GetParam();
    const std::string name = "day" + std::to_string(day) + ".timeline";
    TempDir dir("golden");
    const fs::path trace = dir.path() / "trace.jsonl";
    std::vector<std::string> args = {"--headless",
                                     "--bot",
                                     "--fresh",
                                     "--save",
                                     (dir.path() / "save").string(),
                                     "--data",
                                     TD_SOURCE_DATA_DIR,
                                     "--start",
                                     "GamePlay",
                                     "--day",
                                     std::to_string(day),
                                     "--seed",
                                     kSeed,
                                     "--until",
                                     "step:LevelCompleteFunction",
                                     "--trace",
                                     trace.string()};
    args.insert(args.end(), kPinnedHires.begin(), kPinnedHires.end());
    const ProcessResult r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> got = timelineOf(trace);
    ASSERT_FALSE(got.empty());
    const bool completed = std::any_of(got.begin(), got.end(),
                                       [](const std::string& l) { return l.ends_with(" step LevelCompleteFunction"); });
    ASSERT_TRUE(completed) << "the day did not reach its level-complete panel";

    if (const char* rewrite = std::getenv("TD_REWRITE_GOLDEN"); rewrite && std::string(rewrite) == "1") {
        writeLines(kGoldenDir / name, got);
        GTEST_SKIP() << "rewrote " << (kGoldenDir / name).string();
    }
    ASSERT_TRUE(fs::exists(kGoldenDir / name))
        << name << " is missing: write it with TD_REWRITE_GOLDEN=1 and review it";
    const std::vector<std::string> want = readLines(kGoldenDir / name);
    if (got != want) {
        const fs::path actual = fs::path(TD_BINARY).parent_path() / "golden" / name;
        writeLines(actual, got);
        ADD_FAILURE() << name << " differs from the run (whole run in " << actual.string() << ")\n"
                      << firstDifferences(want, got);
    }
}

// Every day of the game, whether or not its file is there yet: a new day's run then fails
// until its timeline is written, and TD_REWRITE_GOLDEN=1 writes it.
INSTANTIATE_TEST_SUITE_P(Days, GoldenDay, ::testing::Range(1, saved::kDays + 1),
                         [](const auto& info) { return "day" + std::to_string(info.param); });

TEST(GoldenFiles, EveryDayOfTheGameHasItsTimelineAndEveryTimelineIsADays) {
    const GoldenFiles committed = goldenFilesIn(kGoldenDir, saved::kDays);
    EXPECT_EQ(committed.days.size(), static_cast<std::size_t>(saved::kDays));
    for (const std::string& problem : committed.problems) ADD_FAILURE() << kGoldenDir.string() << ": " << problem;
}

TEST(GoldenFiles, ADayWithoutATimelineAndATimelineOfNoDayAreNamed) {
    TempDir dir("golden-listing");
    for (const char* name : {"day1.timeline", "day3.timeline", "day4.timeline", "day04.timeline", "day0.timeline",
                             "notes.timeline", "day2.txt"})
        std::ofstream(dir.path() / name) << "0.000 step Start\n";
    const GoldenFiles found = goldenFilesIn(dir.path(), 3);
    EXPECT_EQ(found.days, (std::vector<int>{1, 3}));
    EXPECT_EQ(found.problems, (std::vector<std::string>{
                                  "day 2 has no golden timeline (day2.timeline)",
                                  "day0.timeline: not the timeline of one of the days 1-3",
                                  "day04.timeline: not the timeline of one of the days 1-3",
                                  "day4.timeline: not the timeline of one of the days 1-3",
                                  "notes.timeline: not the timeline of one of the days 1-3",
                              }));
}

}  // namespace
}  // namespace td::test
