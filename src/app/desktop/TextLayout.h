#pragma once
// Breaking a text into lines that fit a width, for Latin scripts (at spaces) and for
// Japanese, Chinese and Korean (between characters too, except before closing punctuation).
// Free of fonts and GL: the width of a character comes from the caller.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

// UTF-8 to code points; a malformed sequence becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(std::string_view text);

struct TextLine {
    std::size_t begin = 0;  // code point range [begin, end) of the text
    std::size_t end = 0;
    float width = 0.0f;  // without trailing spaces
};

using AdvanceFn = std::function<float(char32_t)>;

// Greedy line breaking at `maxWidth`; explicit newlines always break. A word wider than the
// line is cut where it overflows.
std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFn& advance);

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
struct TextAlignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};
// The scene's alignment word: left/center/right, optionally with upper/middle/lower (or
// top/bottom), as "upperleft", "lower right" or "center". Unknown words mean centred.
TextAlignment parseAlignment(std::string_view word);

// Where a line of `lineWidth` starts in a box of `boxWidth`.
float lineStart(HorizontalAlign align, float lineWidth, float boxWidth);

}  // namespace td
