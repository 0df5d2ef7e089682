/*
 * Packs glyph pictures into one single-channel texture, left to right in rows, and remembers where
 * each landed. A lookup goes to the cache first, then renders, finds a place and uploads. When no
 * place is left everything is forgotten and packing starts over at the top-left. Advances have a
 * cache of their own that needs no texture and outlives such a restart.
 */
#include "app/desktop/FontAtlas.h"

#include <algorithm>

namespace td {

using namespace gl;

namespace {

constexpr int kAtlasSize = 2048;

}  // namespace

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);  // made only once GL was there
}

bool FontAtlas::init(std::string& report) {
    if (!findFaces(report)) return false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> zero(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

bool FontAtlas::findFaces(std::string& report) {
    if (!faces_.init(report)) return false;
    hasFaces_ = true;
    return true;
}

float FontAtlas::advance(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(c, pixelSize, bold);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    const float adv = hasFaces_ ? faces_.advance(c, pixelSize, bold) : 0.0f;
    advances_[key] = adv;
    return adv;
}

// Clearing the map ends the life of each GlyphInfo that glyph() returned by reference earlier.
void FontAtlas::reset() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

bool FontAtlas::place(int w, int h, int& x, int& y) {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    // With shelfX_ at 2040 a 20 wide picture would end at 2060, past 2048, so a new row opens
    // below the tallest picture of this one.
    if (shelfX_ + w > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    // The spare texel keeps linear filtering from blending in the neighbour.
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const GlyphInfo& FontAtlas::glyph(char32_t c, int pixelSize, bool bold) {
    static const GlyphInfo kNone;
    auto key = std::make_tuple(c, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (!hasFaces_) return kNone;
    GlyphInfo info;
    info.advance = advance(c, pixelSize, bold);
    GlyphPicture picture;
    // Kept though it has no pixels: the advance still moves the pen, and the render is not tried
    // again.
    if (!faces_.render(c, pixelSize, bold, picture)) return glyphs_[key] = info;
    int x = 0, y = 0;
    if (!place(picture.width, picture.height, x, y)) {
        reset();
        // Failing on an empty atlas means the picture is larger than the texture.
        if (!place(picture.width, picture.height, x, y)) return glyphs_[key] = info;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed without padding; at GL's default alignment of 4, a 13 wide picture would be
    // read as 16 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RED, GL_UNSIGNED_BYTE,
                    picture.alpha.data());
    info.drawable = true;
    info.size = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
    info.uvMin = Vec2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(kAtlasSize);
    info.uvMax = Vec2{static_cast<float>(x + picture.width), static_cast<float>(y + picture.height)} /
                 static_cast<float>(kAtlasSize);
    info.offset = picture.offset;
    return glyphs_[key] = info;
}

}  // namespace td
