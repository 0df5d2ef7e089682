#pragma once
// Glyphs of every language the game speaks, drawn by the system's faces (GlyphFaces.h) into one
// alpha texture as they are first asked for.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/GlyphFaces.h"
#include "platform/Math.h"

namespace td {

struct GlyphInfo {
    bool drawable = false;  // has pixels (a space has none)
    Vec2 uvMin{0.0f}, uvMax{0.0f};
    Vec2 size{0.0f};    // pixels
    Vec2 offset{0.0f};  // from the pen on the baseline to the glyph picture's top-left
    float advance = 0.0f;
};

class FontAtlas {
public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Finds the faces on this system; false when not even one is there (text is then not drawn).
    bool init(std::string& report);
    // Only the faces, without the texture: enough for advances and layouts, and needs no GL
    // context (layout tests measure texts this way).
    bool findFaces(std::string& report);
    const std::vector<std::string>& facePaths() const { return faces_.facePaths(); }

    float advance(char32_t c, int pixelSize, bool bold);
    const GlyphInfo& glyph(char32_t c, int pixelSize, bool bold);
    float lineHeight(int pixelSize) const { return static_cast<float>(pixelSize) * 1.32f; }
    float ascent(int pixelSize) const { return static_cast<float>(pixelSize) * 1.0f; }
    GLuint texture() const { return texture_; }
    // Cleared when the atlas filled up and started over: a caller's cached glyphs are stale.
    unsigned generation() const { return generation_; }

private:
    bool place(int w, int h, int& x, int& y);
    void reset();

    GlyphFaces faces_;
    bool hasFaces_ = false;
    std::map<std::tuple<char32_t, int, bool>, GlyphInfo> glyphs_;
    std::map<std::tuple<char32_t, int, bool>, float> advances_;
    GLuint texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    unsigned generation_ = 0;
};

}  // namespace td
