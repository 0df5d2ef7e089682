/*
 * Runs a table of texts through oneLine to check that control characters come out as visible
 * escapes and that a text over the limit is shortened, the dots being added beyond the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/OneLine.h"

namespace td::test {
namespace {

TEST(OneLine, ControlCharactersAreShownEscapedAndALongTextIsCutBetweenCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t maxChars;
        std::string shown;
    };
    // The limit counts characters, not bytes: nine letters and one two-byte character fill a limit
    // of 10, so eleven bytes stay before the dots.
    const Case cases[] = {
        {"plain text", "unknown option '--x'", 240, "unknown option '--x'"},
        {"a newline", "a\nb", 240, "a\\nb"},
        {"a terminal's escape and a tab", "\x1b[31mred\t", 240, "\\x1b[31mred\\x09"},
        {"a delete and a zero byte", std::string("a\x7f\0b", 4), 240, "a\\x7f\\x00b"},
        {"long text", std::string(300, 'a'), 10, std::string(10, 'a') + "..."},
        {"cut where a character would be split", "abcdefghi\xc3\xa9xyz", 10, "abcdefghi\xc3\xa9..."},
        {"text of the limit's length", "0123456789", 10, "0123456789"},
    };
    for (const Case& c : cases) EXPECT_EQ(oneLine(c.text, c.maxChars), c.shown) << c.what;
}

}  // namespace
}  // namespace td::test
