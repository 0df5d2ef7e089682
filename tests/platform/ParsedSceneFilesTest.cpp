#include <gtest/gtest.h>

#include <cmath>

#include "platform/ParsedSceneFiles.h"

namespace td::test {
namespace {

// The statements of a file are parsed once while it reads the same; any other text (or the same
// text under another name) is parsed again, and a fault of syntax is reported, never kept.
TEST(ParsedSceneFiles, AFileIsParsedOnceWhileItReadsTheSame) {
    ParsedSceneFiles files;
    SyntaxError error;
    const std::string path = "/data/scenes/A.scene";
    const auto first = files.parse(path, "scenes/A.scene", "object A { pos 1 2 3 }\n", error);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(files.parse(path, "scenes/A.scene", "object A { pos 1 2 3 }\n", error), first)
        << "kept, not parsed again";

    const auto changed = files.parse(path, "scenes/A.scene", "object B { }\nobject C { }\n", error);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    ASSERT_EQ(changed->size(), 2u);
    EXPECT_EQ((*changed)[1].values[0].text, "C");
    EXPECT_EQ(*(*changed)[1].file, "scenes/A.scene");
    EXPECT_EQ((*first)[0].values[0].text, "A") << "a build still using the old statements keeps them";

    EXPECT_NE(files.parse(path, "scenes/Other.scene", "object B { }\nobject C { }\n", error), changed)
        << "statements carry the name errors show";

    EXPECT_EQ(files.parse(path, "scenes/A.scene", "object B {\n", error), nullptr);
    EXPECT_EQ(error.file, "scenes/A.scene");
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("block not closed"), std::string::npos) << error.message;
    EXPECT_EQ(files.parse(path, "scenes/A.scene", "object B {\n", error), nullptr) << "a fault is found again";
}

// A number keeps its value as single precision, read from its text (not rounded from the double).
TEST(ParsedSceneFiles, NumbersKeepTheirSinglePrecisionValue) {
    ParsedSceneFiles files;
    SyntaxError error;
    const auto st =
        files.parse("/n.scene", "scenes/n.scene", "k 0.1 1e60 -0 16777217 1.00000005960464477539062500001\n", error);
    ASSERT_NE(st, nullptr);
    const auto& v = (*st)[0].values;
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(v[0].singleInRange);
    EXPECT_EQ(v[0].single, 0.1f);
    EXPECT_FALSE(v[1].singleInRange) << "no float holds 1e60";
    EXPECT_TRUE(v[2].singleInRange);
    EXPECT_TRUE(std::signbit(v[2].single));
    EXPECT_EQ(v[3].single, 16777216.0f);
    // Just past half-way between 1 and the next float: rounding the double first would give 1.
    EXPECT_EQ(v[4].single, std::nextafter(1.0f, 2.0f));
}

}  // namespace
}  // namespace td::test
