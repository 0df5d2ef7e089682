// Line breaking by the rules of each language the game is written in, as tables of texts and
// the lines they break into.
#include <gtest/gtest.h>

#include "platform/LineBreaking.h"

namespace td::test {
namespace {

// Every character 10 px wide, a space 5 px: widths are easy to read in the cases below.
float fixedAdvance(char32_t c) { return c == U' ' ? 5.0f : 10.0f; }

std::vector<std::u32string> linesOf(const std::u32string& text, float width) {
    std::vector<std::u32string> out;
    for (const TextLine& l : wrapText(text, width, fixedAdvance)) out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

struct Case {
    const char* what;
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
};

void expectLines(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreaking, LatinBreaksAtSpacesAndTrimsThem) {
    // "aaa bbb ccc": each word 30 px, a space 5 px; 70 px holds two words.
    expectLines({
        {"two words a line", U"aaa bbb ccc", 70.0f, {U"aaa bbb", U"ccc"}},
        {"all on one line", U"aaa bbb ccc", 1000.0f, {U"aaa bbb ccc"}},
        {"a run of spaces", U"aaa   bbb", 40.0f, {U"aaa", U"bbb"}},
        {"punctuation stays with its word", U"Hello, world.", 60.0f, {U"Hello,", U"world."}},
    });
    const auto lines = wrapText(U"aaa bbb ccc", 70.0f, fixedAdvance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 65.0f);  // without the space after "bbb"
    EXPECT_FLOAT_EQ(lines[1].width, 30.0f);
}

// The texts join with a no-break space what must stay on one line: French "Bonjour !", Spanish
// "RR. HH.". The plain space breaks there, the no-break one carries its word along.
TEST(LineBreaking, ANoBreakSpaceKeepsItsWordsOnOneLine) {
    expectLines({
        {"a plain space breaks", U"de RR. HH.", 70.0f, {U"de RR.", U"HH."}},
        {"U+00A0 does not", U"de RR.\u00a0HH.", 70.0f, {U"de", U"RR.\u00a0HH."}},
        {"U+202F before French !", U"Salut Bonjour\u202f!", 100.0f, {U"Salut", U"Bonjour\u202f!"}},
        {"U+00A0 next to Japanese glues the kana beside it", U"あいう\u00a0えお", 40.0f, {U"あい", U"う\u00a0えお"}},
    });
}

TEST(LineBreaking, JapaneseBreaksBetweenCharactersByKinsokuShori) {
    expectLines({
        {"between any two kana or kanji", U"ようこそ人事部", 40.0f, {U"ようこそ", U"人事部"}},
        {"。 does not start a line: the character before it comes down with it",
         U"ようこそ。人事",
         40.0f,
         {U"ようこ", U"そ。人事"}},
        {"、 neither", U"はい、そうです", 20.0f, {U"は", U"い、", U"そう", U"です"}},
        {"nor 」", U"「はい」です", 30.0f, {U"「は", U"い」", U"です"}},
        {"nor the prolonged sound mark", U"新しいデータ", 40.0f, {U"新しい", U"データ"}},
        {"nor a small kana", U"ちょっと待って", 30.0f, {U"ちょっ", U"と待っ", U"て"}},
        {"nor ！ or ？ in full width", U"本当ですか？！", 50.0f, {U"本当で", U"すか？！"}},
        {"「 does not end a line and the last kana keeps company",
         U"これは「本」です",
         40.0f,
         {U"これは", U"「本」", U"です"}},
        {"a line may start after 。", U"はい。人事部", 30.0f, {U"はい。", U"人事部"}},
        {"the ideographic space breaks and is trimmed", U"人事部\u3000ようこそ", 40.0f, {U"人事部", U"ようこそ"}},
    });
}

// A paragraph's last line of one character (with its closing punctuation) reads as a stray
// sign: the line above gives it one more, if both lines keep two characters.
TEST(LineBreaking, JapaneseLeavesNoCharacterAloneOnTheLastLine) {
    expectLines({
        {"す。 takes で along", U"ようこそ人事部です。", 40.0f, {U"ようこそ", U"人事部", U"です。"}},
        {"each paragraph's last line",
         U"人事部です。\n人事部です。",
         50.0f,
         {U"人事部", U"です。", U"人事部", U"です。"}},
        {"two left alone lines are no better than one: kept", U"ちょっと待って", 30.0f, {U"ちょっ", U"と待っ", U"て"}},
        {"the pulled pair must fit", U"あいう", 20.0f, {U"あい", U"う"}},
        {"a line after a space is a word, not a stray kana", U"はい 人", 20.0f, {U"はい", U"人"}},
    });
}

TEST(LineBreaking, LatinInsideJapaneseKeepsItsWordsWhole) {
    expectLines({
        {"at the script change", U"abc日本", 35.0f, {U"abc", U"日本"}},
        {"a Latin word between kana", U"日本のGameです", 50.0f, {U"日本の", U"Game", U"です"}},
        {"a Latin word then kanji", U"HRの仕事", 30.0f, {U"HRの", U"仕事"}},
    });
}

// Korean writes spaces between words: words stay whole as in Latin text, never broken between
// syllables while a space is at hand.
TEST(LineBreaking, KoreanBreaksAtSpacesAndKeepsWordsWhole) {
    expectLines({
        {"whole words", U"안녕하세요 인사부장님", 80.0f, {U"안녕하세요", U"인사부장님"}},
        {"punctuation stays with its word", U"네, 알겠어요.", 50.0f, {U"네,", U"알겠어요."}},
        {"a word wider than the line is cut, not before its .", U"알겠습니다.", 50.0f, {U"알겠습니", U"다."}},
        {"no lone-syllable rule: the space is the break", U"안녕하세요 네", 50.0f, {U"안녕하세요", U"네"}},
    });
}

TEST(LineBreaking, NewlinesAlwaysBreakAndAWordWiderThanTheLineIsCut) {
    expectLines({
        {"a newline", U"ab\ncd", 1000.0f, {U"ab", U"cd"}},
        {"an empty line", U"ab\n\ncd", 1000.0f, {U"ab", U"", U"cd"}},
        {"a text ending in a newline", U"ab\n", 1000.0f, {U"ab", U""}},
        {"a long word is cut", U"abcdefgh", 30.0f, {U"abc", U"def", U"gh"}},
        {"narrower than one character still makes progress", U"abc", 1.0f, {U"a", U"b", U"c"}},
        {"the empty text", U"", 100.0f, {U""}},
        {"the cut does not start a line with !", U"abcd!", 40.0f, {U"abc", U"d!"}},
        {"nor with … after a space", U"그게 …네요", 30.0f, {U"그", U"게 …", U"네요"}},
        {"closing signs only: cut where they overflow", U"。。。。", 20.0f, {U"。。", U"。。"}},
    });
}

}  // namespace
}  // namespace td::test
