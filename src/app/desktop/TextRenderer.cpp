/*
 * Lays text out once per text, size, box and weight, then places its glyphs from the stored lines.
 * draw() and inkRect() share layoutFor() and firstLineTop(), so what is measured is what gets
 * drawn. Widths, line heights and glyphs all come from the font atlas at the size the layout
 * settled on, which may be smaller than the one asked for.
 */
#include "app/desktop/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 240;
constexpr std::size_t kCacheLimit = 4096;

}  // namespace

// The reference points into the cache and stays good until a later call clears it, so use it
// before asking for another layout.
const TextRenderer::Layout& TextRenderer::layout(const std::string& text, Vec2 box, int pixelSize, bool bold) {
    std::string key = text;
    // The separator keeps digits at the end of the text apart from the size. Box sides are cut to
    // whole pixels, so widths of 100.2 and 100.9 share an entry.
    key += '\x1f' + std::to_string(pixelSize) + 'x' + std::to_string(static_cast<int>(box.x)) + 'x' +
           std::to_string(static_cast<int>(box.y)) + (bold ? "b" : "r");
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // The cache is emptied whole, before the new entry goes in, so that changing texts cannot make
    // it grow without end.
    if (cache_.size() > kCacheLimit) cache_.clear();

    Layout out;
    out.text = decodeUtf8(text);
    // Shrink in steps until the lines fit the box's height, as a "best fit" label does.
    const int smallest = std::max(kMinPixelSize, pixelSize / 2);
    // Each step takes a tenth off and rounds down, stopping at half: 28 tries 25, 22, 19, 17, 15
    // and 14. The lines are wrapped anew each time, as smaller letters may need fewer of them.
    for (int size = pixelSize;;
         size = std::max(smallest, static_cast<int>(std::floor(static_cast<float>(size) * 0.9f)))) {
        out.pixelSize = size;
        out.lines = wrapText(out.text, box.x, [&](char32_t c) { return atlas_.advance(c, size, bold); });
        const float height = static_cast<float>(out.lines.size()) * atlas_.lineHeight(size);
        // One pixel of overflow is tolerated. At the smallest size the lines are kept even if they
        // are too tall.
        if (height <= box.y + 1.0f || size == smallest) break;
    }
    return cache_.emplace(std::move(key), std::move(out)).first->second;
}

float TextRenderer::firstLineTop(const Layout& l, const PixelRect& box, const TextStyle& style) const {
    const float total = static_cast<float>(l.lines.size()) * atlas_.lineHeight(l.pixelSize);
    // Text taller than the box sticks out equally above and below.
    if (style.align.vertical == VerticalAlign::Middle) return box.min.y + (box.size().y - total) * 0.5f;
    if (style.align.vertical == VerticalAlign::Bottom) return box.max.y - total;
    return box.min.y;
}

const TextRenderer::Layout& TextRenderer::layoutFor(const std::string& text, const PixelRect& box,
                                                    const TextStyle& style) {
    const int requested = std::clamp(static_cast<int>(std::lround(style.pixelSize)), kMinPixelSize, kMaxPixelSize);
    return layout(text, box.size(), requested, style.bold);
}

PixelRect TextRenderer::inkRect(const std::string& text, const PixelRect& box, const TextStyle& style) {
    if (text.empty()) return {box.min, box.min};
    const Layout& l = layoutFor(text, box, style);
    const float lineHeight = atlas_.lineHeight(l.pixelSize);
    const float top = firstLineTop(l, box, style);
    // Starts inside out, with left at the box's right edge, so the first line with any width sets
    // both sides; if none does, the test below sees it.
    PixelRect ink{{box.max.x, top}, {box.min.x, top + static_cast<float>(l.lines.size()) * lineHeight}};
    for (const TextLine& line : l.lines) {
        if (line.width <= 0.0f) continue;
        const float start = box.min.x + lineStart(style.align.horizontal, line.width, box.size().x);
        ink.min.x = std::min(ink.min.x, start);
        ink.max.x = std::max(ink.max.x, start + line.width);
    }
    if (ink.max.x < ink.min.x) return {box.min, box.min};  // only spaces
    return ink;
}

void TextRenderer::draw(Batch2D& batch, const std::string& text, const PixelRect& box, const TextStyle& style,
                        std::size_t shownLetters) {
    if (text.empty() || style.color.w <= 0.0f) return;
    const Layout& l = layoutFor(text, box, style);
    const float lineHeight = atlas_.lineHeight(l.pixelSize);
    const float top = firstLineTop(l, box, style);
    // The ascent sits a little below the line's top so accents (İ, Ş) keep clear of the line above.
    const float baselineDrop =
        (lineHeight - static_cast<float>(l.pixelSize)) * 0.5f + atlas_.ascent(l.pixelSize) * 0.92f;
    for (std::size_t n = 0; n < l.lines.size(); ++n) {
        const TextLine& line = l.lines[n];
        float pen = box.min.x + lineStart(style.align.horizontal, line.width, box.size().x);
        // Each line is reckoned from the top rather than from the line before, so rounding to
        // whole pixels does not add up.
        const float baseline = std::round(top + static_cast<float>(n) * lineHeight + baselineDrop);
        for (std::size_t i = line.begin; i < std::min(line.end, shownLetters); ++i) {
            const GlyphInfo& g = atlas_.glyph(l.text[i], l.pixelSize, style.bold);
            if (g.drawable) {
                const Vec2 at{std::round(pen + g.offset.x), baseline + g.offset.y};
                batch.glyph({at, at + g.size}, atlas_.texture(), g.uvMin, g.uvMax, style.color);
            }
            // Moves on for glyphs with nothing to draw too, such as spaces. The pen keeps its
            // fraction, and only the drawn position is rounded.
            pen += g.advance;
        }
    }
}

}  // namespace td
