#include <gtest/gtest.h>

#include "app/desktop/TextLayout.h"

namespace td::test {
namespace {

// Every character 10 px wide, a space 5 px: widths are easy to read in the cases below.
float fixedAdvance(char32_t c) { return c == U' ' ? 5.0f : 10.0f; }

std::vector<std::u32string> linesOf(const std::u32string& text, float width) {
    std::vector<std::u32string> out;
    for (const TextLine& l : wrapText(text, width, fixedAdvance)) out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(TextLayout, DecodesUtf8OfEveryScriptTheGameShows) {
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

TEST(TextLayout, MalformedUtf8BecomesReplacementCharactersAndDecodingGoesOn) {
    struct Case {
        std::string bytes;
        std::u32string expected;
        const char* what;
    };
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

TEST(TextLayout, LatinBreaksAtSpacesAndTrimsThem) {
    // "aaa bbb ccc": each word 30 px, a space 5 px; 70 px holds two words.
    EXPECT_EQ(linesOf(U"aaa bbb ccc", 70.0f), (std::vector<std::u32string>{U"aaa bbb", U"ccc"}));
    EXPECT_EQ(linesOf(U"aaa bbb ccc", 1000.0f), (std::vector<std::u32string>{U"aaa bbb ccc"}));
    EXPECT_EQ(linesOf(U"aaa   bbb", 40.0f), (std::vector<std::u32string>{U"aaa", U"bbb"}));
    const auto lines = wrapText(U"aaa bbb ccc", 70.0f, fixedAdvance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 65.0f);  // without the space after "bbb"
    EXPECT_FLOAT_EQ(lines[1].width, 30.0f);
}

// The texts join with a no-break space what must stay on one line: French "Bonjour !", Spanish
// "RR. HH.". The plain space breaks there, the no-break one carries its word along.
TEST(TextLayout, ANoBreakSpaceKeepsItsWordsOnOneLine) {
    EXPECT_EQ(linesOf(U"de RR. HH.", 70.0f), (std::vector<std::u32string>{U"de RR.", U"HH."}));
    EXPECT_EQ(linesOf(U"de RR.\u00a0HH.", 70.0f), (std::vector<std::u32string>{U"de", U"RR.\u00a0HH."}));
    EXPECT_EQ(linesOf(U"Salut Bonjour\u202f!", 100.0f), (std::vector<std::u32string>{U"Salut", U"Bonjour\u202f!"}));
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    EXPECT_EQ(linesOf(U"ようこそ人事部", 40.0f), (std::vector<std::u32string>{U"ようこそ", U"人事部"}));
    // "。" may not start a line: the character before it moves down with it.
    EXPECT_EQ(linesOf(U"ようこそ。人事", 40.0f), (std::vector<std::u32string>{U"ようこ", U"そ。人事"}));
    // Latin next to Japanese breaks at the script change too.
    EXPECT_EQ(linesOf(U"abc日本", 35.0f), (std::vector<std::u32string>{U"abc", U"日本"}));
}

TEST(TextLayout, NewlinesAlwaysBreakAndAWordWiderThanTheLineIsCut) {
    EXPECT_EQ(linesOf(U"ab\ncd", 1000.0f), (std::vector<std::u32string>{U"ab", U"cd"}));
    EXPECT_EQ(linesOf(U"ab\n\ncd", 1000.0f), (std::vector<std::u32string>{U"ab", U"", U"cd"}));
    EXPECT_EQ(linesOf(U"abcdefgh", 30.0f), (std::vector<std::u32string>{U"abc", U"def", U"gh"}));
    // Narrower than one character still makes progress, one character a line.
    EXPECT_EQ(linesOf(U"abc", 1.0f), (std::vector<std::u32string>{U"a", U"b", U"c"}));
    EXPECT_EQ(linesOf(U"", 100.0f), (std::vector<std::u32string>{U""}));
}

TEST(TextLayout, AlignmentWordsAndLineStarts) {
    struct Case {
        const char* word;
        HorizontalAlign h;
        VerticalAlign v;
    };
    const std::vector<Case> cases{
        {"center", HorizontalAlign::Center, VerticalAlign::Middle},
        {"left", HorizontalAlign::Left, VerticalAlign::Middle},
        {"Right", HorizontalAlign::Right, VerticalAlign::Middle},
        {"upperleft", HorizontalAlign::Left, VerticalAlign::Top},
        {"lower right", HorizontalAlign::Right, VerticalAlign::Bottom},
        {"top", HorizontalAlign::Center, VerticalAlign::Top},
        {"sideways", HorizontalAlign::Center, VerticalAlign::Middle},
    };
    for (const Case& c : cases) {
        const TextAlignment a = parseAlignment(c.word);
        EXPECT_EQ(a.horizontal, c.h) << c.word;
        EXPECT_EQ(a.vertical, c.v) << c.word;
    }
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Left, 40, 100), 0);
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Center, 40, 100), 30);
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Right, 40, 100), 60);
}

}  // namespace
}  // namespace td::test
