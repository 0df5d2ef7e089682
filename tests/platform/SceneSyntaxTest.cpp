// The scene syntax reads a number as the C library's strtod and strtof read the same word:
// plain decimals take a faster road, so the odd ones (signs, hex, out of range, a float too
// small to be normal) are where the two could part.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/SceneSyntax.h"

namespace td {
namespace {

SceneValue parseOne(const std::string& word) {
    std::vector<SceneStatement> out;
    SyntaxError error;
    const bool ok = parseSceneText("key " + word + "\n", std::make_shared<const std::string>("test.scene"), out, error);
    EXPECT_TRUE(ok) << error.message;
    if (!ok || out.size() != 1 || out[0].values.size() != 1) return {};
    return out[0].values[0];
}

// Decimals read as strtod and strtof read them; what else strtod takes (hex, infinity, nan)
// is a word, so a field wanting a number refuses it.
TEST(SceneSyntax, DecimalsReadAsStrtodAndStrtofReadThemAndNothingElseIsANumber) {
    const char* words[] = {
        "0",       "12.5",          "-3",     "+5",   ".5",    "5.",     "-0.25", "1e3",  "1E-3", "3.14159265358979",
        "1e-50",   "1e-40",         "-1e-40", "1e39", "1e400", "-1e400", "0x10",  "inf",  "-inf", "nan",
        "+nan",    "-0X1p3",        "1e+3",   "+-5",  "--5",   "-",      "1e",    "7abc", "0.1",  "16777217",
        "2.5e-38", "1.17549435e-38"};
    for (const std::string word : words) {
        SCOPED_TRACE("word '" + word + "'");
        const SceneValue v = parseOne(word);
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // A word is a number only when it starts like one ("inf" stays a word).
        const bool startsLikeANumber =
            std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '+' || word[0] == '.';
        const bool decimal = word.find_first_not_of("0123456789+-.eE") == std::string::npos;
        const bool isNumber = startsLikeANumber && decimal && end && *end == '\0' && end != word.c_str();
        ASSERT_EQ(v.isNumber(), isNumber);
        EXPECT_EQ(v.text, word);
        if (!isNumber) continue;
        errno = 0;
        const float single = std::strtof(word.c_str(), nullptr);
        const bool inRange = std::isfinite(single) && !(errno == ERANGE && single != 0.0f);
        EXPECT_EQ(v.singleInRange, inRange);
        if (std::isnan(number)) {
            EXPECT_TRUE(std::isnan(v.number));
            continue;
        }
        EXPECT_EQ(v.number, number);
        EXPECT_EQ(v.single, single);
    }
}

TEST(SceneSyntax, StringsKeepTheirEscapesAndLongRuns) {
    const std::string longRun(300, 'x');
    const SceneValue v = parseOne("\"" + longRun + "\\\"a\\nb\\tc\\\\d\"");
    EXPECT_EQ(v.text, longRun + "\"a\nb\tc\\d");
    std::vector<SceneStatement> out;
    SyntaxError error;
    EXPECT_FALSE(parseSceneText("key \"open\nnext 1\n", std::make_shared<const std::string>("t.scene"), out, error));
    EXPECT_EQ(error.message, "string not closed before the end of the line");
    EXPECT_FALSE(parseSceneText("key \"open", std::make_shared<const std::string>("t.scene"), out, error));
    EXPECT_EQ(error.message, "string not closed before the end of the file");
}

}  // namespace
}  // namespace td
