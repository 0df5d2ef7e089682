// Who the player hired: the saved key of each hiring day read through the table of the hiring
// days, the boss's second on day 6, and what a later day shows differently because of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/Hires.h"
#include "support/TempStore.h"

namespace td::test {
namespace {

struct SavedHire {
    int day;
    const char* saved;  // nullptr: never written
    const char* reads;
};

// A key never written, a name nobody has, someone of another day and the one candidate of the
// day who can only be sent away all read as the story's hire.
const SavedHire kSavedHires[] = {
    {2, nullptr, "jack"},    {2, "daniel", "jack"}, {2, "jack", "jack"},      {4, nullptr, "freya"},
    {4, "oliver", "oliver"}, {4, "lucas", "lucas"}, {4, "emma", "freya"},     {4, "Oliver", "freya"},
    {4, "harry", "freya"},   {4, "", "freya"},      {6, nullptr, "harry"},    {6, "lilly", "lilly"},
    {6, "noah", "noah"},     {6, "harry", "harry"}, {14, "olivia", "sophie"}, {18, nullptr, "maya"},
    {18, "maya", "maya"},    {18, "sam", "sam"},    {18, "tom ", "maya"},
};

TEST(Hires, ASavedHireReadsAsTheStorysHireUnlessItNamesOneWhoCouldBeHiredThatDay) {
    for (const SavedHire& c : kSavedHires) {
        TempStore saved;
        const hires::HiringDay* row = hires::hiringDay(c.day);
        ASSERT_NE(row, nullptr) << c.day;
        if (c.saved) saved::write(&saved.store, row->key, c.saved);
        EXPECT_EQ(hires::hiredOn(&saved.store, c.day), c.reads)
            << "day " << c.day << " saved " << (c.saved ? c.saved : "(nothing)");
    }
    EXPECT_EQ(hires::hiredOn(nullptr, 4), "freya");  // no store at all
    EXPECT_EQ(hires::hiredOn(nullptr, 5), "");       // no hire that day
}

TEST(Hires, TheBossKeepsTheCandidateInterviewedRightAfterTheHireOnDaySix) {
    const hires::HiringDay& day6 = *hires::hiringDay(6);
    EXPECT_EQ(hires::hireable(day6), (std::vector<std::string_view>{"lilly", "ben", "noah"}));
    TempStore saved;
    EXPECT_EQ(hires::hiresOfDay(&saved.store, 6), (std::vector<std::string_view>{"harry", "lilly"}));  // the story
    for (const auto& [hire, second] : {std::pair{"lilly", "ben"}, {"ben", "noah"}, {"noah", "harry"}}) {
        saved::write(&saved.store, saved::hiredOnDay6, hire);
        EXPECT_EQ(hires::hiresOfDay(&saved.store, 6), (std::vector<std::string_view>{hire, second})) << hire;
    }
    EXPECT_EQ(hires::hiresOfDay(&saved.store, 4), (std::vector<std::string_view>{"freya"}));
    EXPECT_TRUE(hires::hiresOfDay(&saved.store, 7).empty());
}

TEST(Hires, TheHireIsTheCandidateInTheSeat) {
    TempStore saved;
    hires::recordHire(&saved.store, 4, 2);
    EXPECT_EQ(saved::read(&saved.store, saved::hiredOnDay4), "lucas");
    hires::recordHire(&saved.store, 18, 3);
    EXPECT_EQ(saved::read(&saved.store, saved::hiredOnDay18), "sam");
    hires::recordHire(&saved.store, 2, 1);
    EXPECT_EQ(saved::read(&saved.store, saved::hiredOnDay2), "jack");
    // Past the day's candidates, or on a day without interviews, nothing is written.
    hires::recordHire(&saved.store, 14, 2);
    hires::recordHire(&saved.store, 5, 1);
    EXPECT_EQ(saved::read(&saved.store, saved::hiredOnDay14), "");
}

std::string shown(const hires::Recast& recast, const std::string& name) { return recast.textFor(name); }

TEST(Hires, ALaterDayShowsTheHiresLinesNamesIntroductionsAndLooks) {
    TempStore saved;
    EXPECT_TRUE(hires::recastFor(&saved.store, 20).empty()) << "the story's own hires change nothing";
    saved::write(&saved.store, saved::hiredOnDay4, "lucas");
    saved::write(&saved.store, saved::hiredOnDay6, "noah");
    EXPECT_TRUE(hires::recastFor(&saved.store, 4).empty()) << "nothing before the hire";

    const hires::Recast day5 = hires::recastFor(&saved.store, 5);
    EXPECT_EQ(shown(day5, "level5convo1"), "level5convo1_lucas");
    EXPECT_EQ(shown(day5, "level7convo1"), "level7convo1") << "day 6 has not come yet";
    ASSERT_EQ(day5.looks.size(), 1u);
    EXPECT_EQ(day5.looks[0].first[0], "clothesfreya");
    EXPECT_EQ(day5.looks[0].second[0], "clotheslucas");

    // Noah is hired, the boss keeps Harry: the two places change hands at once.
    const hires::Recast day8 = hires::recastFor(&saved.store, 8);
    EXPECT_EQ(shown(day8, "level8freya2"), "level8freya2_lucas");
    EXPECT_EQ(shown(day8, "level8freya3"), "level8lucas1");
    EXPECT_EQ(shown(day8, "speakerFreya"), "speakerLucas");
    EXPECT_EQ(shown(day8, "level8harry2"), "level8harry2_noah");
    EXPECT_EQ(shown(day8, "level8harry3"), "level8noah1");
    EXPECT_EQ(shown(day8, "speakerHarry"), "speakerNoah");
    EXPECT_EQ(shown(day8, "level8lilly1"), "level8lilly1_harry");
    EXPECT_EQ(shown(day8, "level8lilly2"), "level8harry3");
    EXPECT_EQ(shown(day8, "speakerLilly"), "speakerHarry");
    EXPECT_EQ(shown(day8, "speakerJack"), "speakerJack");
    EXPECT_EQ(day8.looks.size(), 3u);
}

TEST(Hires, EveryTextARecastCanShowIsListedOnceAndNoneOfTheStorysOwn) {
    const std::vector<std::string> listed = hires::textsOfTheHires();
    std::vector<std::string> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(listed.size(), 53u);
    for (const char* story : {"level5convo1", "speakerHarry", "level8harry3", "level8lilly2"})
        EXPECT_EQ(std::count(listed.begin(), listed.end(), story), 0) << story;
    // Whatever the saved hires, a recast shows a listed text or one of the story's people's own.
    std::vector<std::string> storys;
    for (const hires::Candidate& c : hires::candidates()) {
        storys.emplace_back(c.nameText);
        storys.insert(storys.end(), c.introduction.begin(), c.introduction.end());
    }
    TempStore saved;
    for (const hires::HiringDay& row : hires::hiringDays())
        for (std::string_view hire : hires::hireable(row)) {
            saved::write(&saved.store, row.key, hire);
            for (const auto& [from, to] : hires::recastFor(&saved.store, saved::kDays + 1).texts)
                EXPECT_TRUE(std::count(listed.begin(), listed.end(), to) + std::count(storys.begin(), storys.end(), to))
                    << from << " -> " << to;
        }
}

}  // namespace
}  // namespace td::test
