/*
 * Checks decodeUtf8 against two tables: well-formed text that must come out code point for code
 * point, and broken bytes that must turn into U+FFFD without ending the decoding.
 */
#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace td::test {
namespace {

TEST(Utf8, DecodesUtf8OfEveryScriptTheGameShows) {
    struct Case {
        std::string utf8;
        std::u32string expected;
    };
    const std::vector<Case> cases{
        {"Day 1", U"Day 1"},
        {"İşe alım ğüşıöç", U"İşe alım ğüşıöç"},
        {"ようこそ、人事部長", U"ようこそ、人事部長"},
        {"안녕하세요", U"안녕하세요"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.utf8), c.expected) << c.utf8;
}

TEST(Utf8, MalformedUtf8BecomesReplacementCharactersAndDecodingGoesOn) {
    struct Case {
        std::string bytes;
        std::u32string expected;
        const char* what;
    };
    // Each rejected byte counts for one U+FFFD, not each sequence: E3 81 before x gives two, and x
    // itself is kept. The first literal is split because \xFF would otherwise take the b as
    // another hex digit.
    const std::vector<Case> cases{
        {"a\xFF"
         "b",
         U"a\uFFFDb", "a byte that starts nothing"},
        {"a\xC3", U"a\uFFFD", "a sequence cut off at the end"},
        {"\xE3\x81"
         "x",
         U"\uFFFD\uFFFDx", "a sequence cut off by a plain letter"},
        {"\xC0\xAF", U"\uFFFD\uFFFD", "an overlong slash"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "a UTF-16 surrogate"},
        {"\x80z", U"\uFFFDz", "a lone continuation byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.what;
}

}  // namespace
}  // namespace td::test
