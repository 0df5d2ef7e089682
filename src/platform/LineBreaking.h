#pragma once
// Breaking a text into lines that fit a width, by the rules of its languages
// (platform/LineBreakClass.h): Latin and Korean at spaces, Japanese between characters with
// kinsoku shori, and a paragraph's last line never one Japanese character alone, which would
// read as a stray sign (the line above gives it a companion). Free of fonts: the width of a
// character comes from the caller.
#include <functional>
#include <string>
#include <vector>

namespace td {

struct TextLine {
    std::size_t begin = 0;  // code point range [begin, end) of the text
    std::size_t end = 0;
    float width = 0.0f;  // without trailing spaces
};

using AdvanceFn = std::function<float(char32_t)>;

// Greedy line breaking at `maxWidth`; explicit newlines always break, and spaces at a line's
// end hang past the edge. A word wider than the line is cut where it overflows (one sign
// earlier when the cut would start a line with closing punctuation).
std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFn& advance);

}  // namespace td
