#pragma once
// Text in a rectangle: wrapped to its width, shrunk (down to half size) when it would spill
// out of its height, aligned as the widget asks. Layouts are cached by text, size and box.
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/Batch2D.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/TextLayout.h"

namespace td {

struct TextStyle {
    float pixelSize = 28.0f;
    bool bold = false;
    Vec4 color{0, 0, 0, 1};
    TextAlignment align;
};

class TextRenderer {
public:
    explicit TextRenderer(FontAtlas& atlas) : atlas_(atlas) {}
    // Only the first `shownLetters` characters are written, where the whole text puts them:
    // a line being typed keeps the breaks and the size of the finished line.
    void draw(Batch2D& batch, const std::string& text, const PixelRect& box, const TextStyle& style,
              std::size_t shownLetters = std::u32string::npos);
    // Where the lines `draw` would lay out sit in `box` (line boxes, without the glyphs' own
    // overhang): what the player sees of the text, for layout checks.
    PixelRect inkRect(const std::string& text, const PixelRect& box, const TextStyle& style);

private:
    struct Layout {
        std::u32string text;
        std::vector<TextLine> lines;
        int pixelSize = 0;
    };
    const Layout& layout(const std::string& text, Vec2 box, int pixelSize, bool bold);
    const Layout& layoutFor(const std::string& text, const PixelRect& box, const TextStyle& style);
    float firstLineTop(const Layout& l, const PixelRect& box, const TextStyle& style) const;

    FontAtlas& atlas_;
    std::unordered_map<std::string, Layout> cache_;
};

}  // namespace td
