#include "platform/LineBreakClass.h"

#include <string_view>

namespace td {

namespace {

// JIS X 4051's characters that may not begin a line: closing brackets and quotes, the
// sentence and pause marks, the middle dot, small kana (hiragana, katakana, the half-width
// ones), the prolonged sound mark, iteration marks, the ellipses and the wave dash; then the
// Latin closing signs, which Korean writes too.
constexpr std::u32string_view kClosing =
    U"、。，．・：；？！‼⁇⁈⁉ー」』）］｝〕〉》】〙〗〟’”»›"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"々〻ゝゞヽヾ゛゜…‥〜゠"
    U"｡｣､･ｰｧｨｩｪｫｬｭｮｯ"
    U"!?,.:;)]}";

constexpr std::u32string_view kOpening = U"「『（［｛〔〈《【〘〖〝‘“«‹｢([{";

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // jamo
           (c >= 0x3130 && c <= 0x318F) ||  // compatibility jamo
           (c >= 0xA960 && c <= 0xA97F) ||  // jamo extended-A
           (c >= 0xAC00 && c <= 0xD7FF);    // syllables, jamo extended-B
}

bool isIdeographic(char32_t c) {
    if (isHangul(c)) return false;
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK signs, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full- and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // ideographs beyond the basic plane
}

}  // namespace

LineBreakClass lineBreakClass(char32_t c) {
    if (c == U' ' || c == U'\t' || c == U'\u3000') return LineBreakClass::Space;
    if (c == U'\u00A0' || c == U'\u202F' || c == U'\u2007' || c == U'\u2060' || c == U'\uFEFF')
        return LineBreakClass::Glue;
    if (kClosing.find(c) != std::u32string_view::npos) return LineBreakClass::Closing;
    if (kOpening.find(c) != std::u32string_view::npos) return LineBreakClass::Opening;
    if (isIdeographic(c)) return LineBreakClass::Ideographic;
    return LineBreakClass::Letter;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    const LineBreakClass a = lineBreakClass(before);
    const LineBreakClass b = lineBreakClass(after);
    if (a == LineBreakClass::Glue || b == LineBreakClass::Glue) return false;
    if (b == LineBreakClass::Closing || a == LineBreakClass::Opening) return false;
    // Closing punctuation after a kana ends that kana's run: a kanji may follow on a new line.
    auto cjk = [](char32_t c, LineBreakClass k) {
        return k == LineBreakClass::Ideographic || (k == LineBreakClass::Closing && isIdeographic(c));
    };
    return cjk(before, a) || cjk(after, b);
}

}  // namespace td
