#include "platform/LineBreaking.h"

#include <algorithm>

#include "platform/LineBreakClass.h"

namespace td {

namespace {

bool isSpace(char32_t c) { return lineBreakClass(c) == LineBreakClass::Space; }

class ParagraphBreaker {
public:
    ParagraphBreaker(const std::u32string& text, std::size_t begin, std::size_t end, float maxWidth,
                     const AdvanceFn& advance)
        : text_(text), begin_(begin), end_(end), maxWidth_(maxWidth), advance_(advance) {}

    void appendTo(std::vector<TextLine>& lines) {
        std::vector<TextLine> own;
        std::size_t start = begin_;
        do {
            const std::size_t next = nextLineStart(start);
            own.push_back(line(start, next));
            start = skipSpaces(next);
        } while (start < end_);
        keepLastLineCompany(own);
        lines.insert(lines.end(), own.begin(), own.end());
    }

private:
    // Whether a line may begin at `i` (inside the paragraph, past its first sign).
    bool mayStartAt(std::size_t i) const {
        if (i <= begin_ || i >= end_ || isSpace(text_[i])) return false;
        if (!isSpace(text_[i - 1])) return mayBreakBetween(text_[i - 1], text_[i]);
        std::size_t before = i - 1;
        while (before > begin_ && isSpace(text_[before])) --before;
        if (isSpace(text_[before])) return false;  // only spaces before it
        const LineBreakClass next = lineBreakClass(text_[i]);
        return next != LineBreakClass::Closing && next != LineBreakClass::Glue &&
               lineBreakClass(text_[before]) != LineBreakClass::Opening;
    }

    // Where the line that starts at `start` ends and the next begins: the last break that
    // fits, or the cut of a word too long for any line.
    std::size_t nextLineStart(std::size_t start) const {
        float width = 0.0f;
        std::size_t lastBreak = start;
        for (std::size_t i = start; i < end_; ++i) {
            if (i > start && mayStartAt(i)) lastBreak = i;
            const float w = advance_(text_[i]);
            if (!isSpace(text_[i]) && i > start && width + w > maxWidth_)
                return lastBreak > start ? lastBreak : cutInsideWord(start, i);
            width += w;
        }
        return end_;
    }

    // The cut of a line with no break that fits: where it overflows, or a sign or a word
    // earlier when the next line would start with closing punctuation; where even the line's
    // second sign would, the cut stays where it overflows.
    std::size_t cutInsideWord(std::size_t start, std::size_t overflow) const {
        for (std::size_t cut = overflow; cut > start; --cut)
            if (lineBreakClass(text_[cut]) != LineBreakClass::Closing && !isSpace(text_[cut]) &&
                !isSpace(text_[cut - 1]))
                return cut;
        return overflow;
    }

    std::size_t skipSpaces(std::size_t i) const {
        while (i < end_ && isSpace(text_[i])) ++i;
        return i;
    }

    TextLine line(std::size_t start, std::size_t next) const {
        std::size_t end = next;
        while (end > start && isSpace(text_[end - 1])) --end;
        float width = 0.0f;
        for (std::size_t i = start; i < end; ++i) width += advance_(text_[i]);
        return {start, end, width};
    }

    // A last line of one character (with the closing signs after it) that a break between
    // Japanese characters left alone takes one more character from the line above, if the
    // two still fit and the line above keeps two characters of its own.
    void keepLastLineCompany(std::vector<TextLine>& lines) const {
        if (lines.size() < 2) return;
        TextLine& last = lines.back();
        TextLine& above = lines[lines.size() - 2];
        if (isSpace(text_[last.begin - 1]) || !lone(last)) return;
        for (std::size_t start = last.begin - 1; start > above.begin + 1; --start) {
            if (!mayStartAt(start)) continue;
            const TextLine moved = line(start, last.end);
            if (moved.width > maxWidth_) return;
            above = line(above.begin, start);
            last = moved;
            return;
        }
    }

    bool lone(const TextLine& l) const {
        std::size_t letters = 0;
        for (std::size_t i = l.begin; i < l.end; ++i)
            if (lineBreakClass(text_[i]) != LineBreakClass::Closing) ++letters;
        return letters <= 1;
    }

    const std::u32string& text_;
    std::size_t begin_;
    std::size_t end_;
    float maxWidth_;
    const AdvanceFn& advance_;
};

}  // namespace

std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFn& advance) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = std::min(text.find(U'\n', begin), text.size());
        if (newline == begin)
            lines.push_back({begin, begin, 0.0f});
        else
            ParagraphBreaker(text, begin, newline, maxWidth, advance).appendTo(lines);
        if (newline >= text.size()) break;
        begin = newline + 1;
    }
    return lines;
}

}  // namespace td
