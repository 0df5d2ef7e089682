// The run of days in the real program: from the boot screen the autoplay player goes through
// every day in order as the level-complete panel's button leads it; after day 20 the game
// goes on at day 1, and the menu, once the player is home, keeps all twenty days open. The
// analytics report then shows each finished day.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/state/SavedKeys.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

int count(const std::string& text, const std::regex& re) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

TEST(Campaign, AfterTheLastDayTheGameGoesOnAtDayOneAndTheMenuKeepsEveryDayOpen) {
    TempDir dir;
    const std::string save = dir / "save";
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", save, "--pref",
                   "levelNo=19", "--pref", "UnlockedLevel=19", "--trace", dir / "trace.jsonl"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: day 20 complete in "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: after day 20 the game goes on at day 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: home in the menu after day 20, days 1-20 open\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: 1 day(s) played, days 20-20"), std::string::npos) << r.out;

    // The saved keys in the order the game wrote them after day 20: finishing it opens a
    // 21st index, the next-day button goes to day 1, and the menu stores the record back.
    std::ifstream in(dir / "trace.jsonl");
    std::vector<std::string> writes;
    const std::regex pref(R"re("ev":"pref","key":"(levelNo|UnlockedLevel)","value":"(\d+)")re");
    for (std::string line; std::getline(in, line);)
        if (std::smatch m; std::regex_search(line, m, pref)) writes.push_back(m[1].str() + "=" + m[2].str());
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(writes.end() - 3, writes.end()),
              (std::vector<std::string>{"UnlockedLevel=20", "levelNo=0", "UnlockedLevel=19"}));

    // The analytics report counts day 20 started and completed once.
    const ProcessResult report = runBinary({"--report", "--save", save});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(count(report.out, std::regex(R"(\n\s+20\s+1\s+1\n)")), 1) << report.out;
}

// A damaged record beyond the last day: finishing day 20 does not raise it, the menu leaves it
// as it is (only exactly 20 is kept as 19), and the player at home sees the twenty days open,
// never more.
TEST(Campaign, ARecordBeyondTheLastDayLeavesTheTwentyDaysOpen) {
    TempDir dir;
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", dir / "save", "--pref",
                   "levelNo=19", "--pref", "UnlockedLevel=99", "--trace", dir / "trace.jsonl"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: after day 20 the game goes on at day 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: home in the menu after day 20, days 1-20 open\n"), std::string::npos) << r.out;
    std::ifstream in(dir / "trace.jsonl");
    const std::regex unlockedWrite(R"re("ev":"pref","key":"UnlockedLevel")re");
    for (std::string line; std::getline(in, line);)
        EXPECT_FALSE(std::regex_search(line, unlockedWrite) && line.find("\"value\":\"99\"") == std::string::npos)
            << line;
}

TEST(Campaign, AFreshRunPlaysEveryDayInOrderUpToTheFirstDayWithoutContent) {
    TempDir dir;
    const ProcessResult r =
        runBinary({"--headless", "--data", TD_SOURCE_DATA_DIR, "--bot", "--fresh", "--save", dir / "save"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::regex done(R"(bot: day (\d+) complete in )");
    int expected = 1;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), done); it != std::sregex_iterator(); ++it)
        EXPECT_EQ(std::stoi((*it)[1]), expected++) << r.out;
    EXPECT_GE(expected, 2) << "not even day 1 was finished:\n" << r.out;
    if (expected == saved::kDays + 1) {
        const std::string last = std::to_string(saved::kDays);
        EXPECT_NE(r.out.find("bot: home in the menu after day " + last + ", days 1-" + last + " open\n"),
                  std::string::npos)
            << r.out;
    }
}

}  // namespace
}  // namespace td::test
