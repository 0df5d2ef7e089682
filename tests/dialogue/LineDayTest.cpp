// The day a text belongs to, read from its name as the identifier table groups them.
#include <gtest/gtest.h>

#include "app/runner/LineDay.h"

namespace td::test {
namespace {

TEST(LineDay, TheDayIsReadFromTheNameAndSharedTextsHaveNone) {
    struct Case {
        const char* name;
        int day;
    };
    const Case cases[] = {
        {"Level1End3", 1},
        {"Level1End12", 1},
        {"Day1Complete", 1},
        {"Level2Obj", 2},
        {"level5cg1", 5},
        {"day9start", 9},
        {"Day16Start", 16},
        {"level10convo8", 10},
        {"level20convo1end", 20},
        {"lvl8intro4", 8},
        {"CongratsHire14", 14},
        {"level7dev2", 7},
        {"CongratsHire", 0},
        {"sophieconvo", 0},
        {"idok", 0},
        {"ID_Average", 0},
        {"level21convo1", 0},
        {"level0obj", 0},
        {"level", 0},
        {"", 0},
        {"12", 0},
        {"levelconvo", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(storyDayOf(c.name), c.day) << c.name;
}

}  // namespace
}  // namespace td::test
