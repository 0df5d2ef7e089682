#pragma once
// What a character does where lines break, after the rules of the languages the game is
// written in: Latin scripts and Korean break at spaces; Japanese (and Chinese) between any
// two characters, except that closing punctuation, small kana and the prolonged sound mark
// never start a line and opening brackets never end one (kinsoku shori).
namespace td {

enum class LineBreakClass {
    Space,        // a line may break after it; it hangs at a line's end and is trimmed there
    Glue,         // a no-break space or joiner: never a break on either side
    Closing,      // never starts a line: 。、」）！？ ー ッ ゃ and the Latin . , ! ? ) ]
    Opening,      // never ends a line: 「（『【 and the Latin ( [ {
    Ideographic,  // kana and kanji: a line may break before and after it
    Letter,       // Latin, Hangul, digits and the rest: words kept whole, broken at spaces
};

LineBreakClass lineBreakClass(char32_t c);

// Whether a line may break between `before` and `after`, which stand side by side with no
// space between them.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace td
