#include "app/desktop/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "platform/Utf8.h"

namespace td {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8At(s, i, cp);
        out.push_back(len == 0 ? U'\uFFFD' : cp);
        i += len == 0 ? 1 : len;
    }
    return out;
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces between words: a line may break between any two of them.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF);    // full-width forms
}

// Characters that may not start a line (closing brackets and punctuation, small kana).
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kNoStart =
        U"、。，．！？：；）」』】〕〉》ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)]}";
    return kNoStart.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFn& advance) {
    std::vector<TextLine> lines;
    std::size_t lineBegin = 0;
    while (lineBegin <= text.size()) {
        float width = 0.0f;
        float widthAtBreak = 0.0f;
        std::size_t breakAt = std::string::npos;  // first index of the next line
        std::size_t i = lineBegin;
        bool hardBreak = false;
        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n') {
                hardBreak = true;
                break;
            }
            if (isSpace(c)) {
                if (i > lineBegin && !isSpace(text[i - 1])) widthAtBreak = width;
                breakAt = i + 1;
                width += advance(c);
                continue;
            }
            if (i > lineBegin && !mayNotStartLine(c) && (breaksAnywhere(c) || breaksAnywhere(text[i - 1])) &&
                !isSpace(text[i - 1])) {
                breakAt = i;
                widthAtBreak = width;
            }
            const float w = advance(c);
            if (width + w > maxWidth && i > lineBegin) {
                if (breakAt != std::string::npos && breakAt > lineBegin) {
                    i = breakAt;
                    width = widthAtBreak;
                } else {
                    // One word wider than the line: cut it here.
                    breakAt = i;
                }
                break;
            }
            width += w;
        }
        std::size_t end = i;
        if (i >= text.size() || hardBreak) {
            // The rest fits (or the line ends at a newline): trim trailing spaces.
            while (end > lineBegin && isSpace(text[end - 1])) {
                width -= advance(text[end - 1]);
                --end;
            }
            lines.push_back({lineBegin, end, std::max(0.0f, width)});
            if (i >= text.size()) break;
            lineBegin = i + 1;
            continue;
        }
        end = i;
        while (end > lineBegin && isSpace(text[end - 1])) --end;
        lines.push_back({lineBegin, end, std::max(0.0f, width)});
        lineBegin = i;
        while (lineBegin < text.size() && isSpace(text[lineBegin])) ++lineBegin;
        if (lineBegin >= text.size()) break;
    }
    return lines;
}

TextAlignment parseAlignment(std::string_view word) {
    std::string w;
    for (char c : word) w.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    TextAlignment a;
    if (w.find("left") != std::string::npos) a.horizontal = HorizontalAlign::Left;
    if (w.find("right") != std::string::npos) a.horizontal = HorizontalAlign::Right;
    if (w.find("upper") != std::string::npos || w.find("top") != std::string::npos) a.vertical = VerticalAlign::Top;
    if (w.find("lower") != std::string::npos || w.find("bottom") != std::string::npos)
        a.vertical = VerticalAlign::Bottom;
    return a;
}

float lineStart(HorizontalAlign align, float lineWidth, float boxWidth) {
    switch (align) {
        case HorizontalAlign::Left:
            return 0.0f;
        case HorizontalAlign::Right:
            return boxWidth - lineWidth;
        case HorizontalAlign::Center:
            return (boxWidth - lineWidth) * 0.5f;
    }
    return 0.0f;
}

}  // namespace td
