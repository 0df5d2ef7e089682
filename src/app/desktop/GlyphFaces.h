#pragma once
// The system's faces that draw every language the game speaks, one glyph at a time: the font
// atlas asks them for a character's advance and its picture. On the desktop they are DejaVu
// Sans (or Noto Sans) for Latin, Turkish letters included, then Noto Sans CJK for Japanese and
// Korean, found through fontconfig and drawn by SDL2_ttf; in the browser they are the page's
// own fonts, drawn by its canvas. Either way a mixed line just works.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace td {

// A glyph's picture as coverage (one byte a pixel, rows top to bottom) and where it sits: the
// offset from the pen on the baseline to the picture's top-left.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    Vec2 offset{0.0f};
};

class GlyphFaces {
public:
    GlyphFaces();
    ~GlyphFaces();
    GlyphFaces(const GlyphFaces&) = delete;
    GlyphFaces& operator=(const GlyphFaces&) = delete;

    // Finds the faces; false with `report` saying why when not even one is there.
    bool init(std::string& report);
    // Where the faces come from (files on the desktop, font names in the browser).
    const std::vector<std::string>& facePaths() const;
    // How far the pen moves after `c`, in pixels.
    float advance(char32_t c, int pixelSize, bool bold);
    // The picture of `c`; false when it has no pixels (a space) or cannot be drawn.
    bool render(char32_t c, int pixelSize, bool bold, GlyphPicture& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace td
