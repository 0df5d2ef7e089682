#include "app/desktop/FontAtlas.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>

namespace td {

using namespace gl;

namespace {

constexpr int kAtlasSize = 2048;

// The faces in the order a character is looked up, by family, each with stand-ins of the same
// coverage: Latin (Turkish letters included) first, then Japanese and Korean.
struct FaceWanted {
    std::vector<const char*> families;
};
const std::vector<FaceWanted>& facesWanted() {
    static const std::vector<FaceWanted> list{
        {{"DejaVu Sans", "Noto Sans"}},
        {{"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"}},
    };
    return list;
}

struct FoundFace {
    std::string path;
    long index = 0;
};

// The file of a family as fontconfig knows it, regular or bold; none when fontconfig would
// only offer a different family in its place (the next family in the list is asked then).
std::optional<FoundFace> findFace(const char* family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<FoundFace> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family)) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FoundFace{reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    return found;
}

}  // namespace

FontAtlas::~FontAtlas() {
    for (auto& [key, f] : faces_)
        if (f.font) TTF_CloseFont(f.font);
    if (texture_ && glDeleteTextures) glDeleteTextures(1, &texture_);
    if (ttfStarted_) TTF_Quit();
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
    if (TTF_Init() != 0) {
        report = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    if (!FcInit()) {
        report = "fontconfig cannot start; texts are not drawn";
        return false;
    }
    for (const FaceWanted& wanted : facesWanted())
        for (const char* family : wanted.families) {
            const std::optional<FoundFace> regular = findFace(family, false);
            if (!regular) continue;
            const std::optional<FoundFace> bold = findFace(family, true);
            // A bold face in another file may sit at another index of its collection.
            const FoundFace& b = bold ? *bold : *regular;
            files_.push_back({regular->path, b.path, regular->index, b.index});
            paths_.push_back(regular->path);
            break;
        }
    if (files_.empty()) {
        report = "no font found (install fonts-dejavu-core and fonts-noto-cjk); texts are not drawn";
        return false;
    }
    return true;
}

FontAtlas::Face* FontAtlas::face(std::size_t index, int pixelSize, bool bold) {
    auto key = std::make_tuple(index, pixelSize, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.font ? &it->second : nullptr;
    Face& f = faces_[key];
    const FaceFile& file = files_[index];
    f.font = TTF_OpenFontIndex((bold ? file.bold : file.regular).c_str(), pixelSize, bold ? file.boldIndex : file.index);
    if (f.font) f.ascent = TTF_FontAscent(f.font);
    return f.font ? &f : nullptr;
}

std::size_t FontAtlas::faceFor(char32_t c, int pixelSize, bool bold) {
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (Face* f = face(i, pixelSize, bold); f && TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(c))) return i;
    return 0;  // the first face's "missing" box
}

float FontAtlas::advance(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(c, pixelSize, bold);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = 0.0f;
    if (!files_.empty())
        if (Face* f = face(faceFor(c, pixelSize, bold), pixelSize, bold)) {
            int minx, maxx, miny, maxy, a = 0;
            if (TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
        }
    advances_[key] = adv;
    return adv;
}

void FontAtlas::reset() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

bool FontAtlas::place(int w, int h, int& x, int& y) {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (shelfX_ + w > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const GlyphInfo& FontAtlas::glyph(char32_t c, int pixelSize, bool bold) {
    static const GlyphInfo kNone;
    auto key = std::make_tuple(c, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (files_.empty()) return kNone;
    GlyphInfo info;
    info.advance = advance(c, pixelSize, bold);
    Face* f = face(faceFor(c, pixelSize, bold), pixelSize, bold);
    if (!f) return glyphs_[key] = info;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
    TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a);
    SDL_Surface* rendered = maxx > minx ? TTF_RenderGlyph32_Blended(f->font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!rendered) return glyphs_[key] = info;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return glyphs_[key] = info;
    int x = 0, y = 0;
    if (!place(s->w, s->h, x, y)) {
        reset();
        if (!place(s->w, s->h, x, y)) {
            SDL_FreeSurface(s);
            return glyphs_[key] = info;
        }
    }
    std::vector<unsigned char> alpha(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int row = 0; row < s->h; ++row) {
        const auto* src = static_cast<const unsigned char*>(s->pixels) + row * s->pitch;
        for (int col = 0; col < s->w; ++col) alpha[static_cast<std::size_t>(row * s->w + col)] = src[col * 4 + 3];
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, s->w, s->h, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    info.drawable = true;
    info.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    info.uvMin = Vec2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(kAtlasSize);
    info.uvMax = Vec2{static_cast<float>(x + s->w), static_cast<float>(y + s->h)} / static_cast<float>(kAtlasSize);
    // The rendered cell spans the face's full height from its ascent line, and starts left
    // of the pen when the glyph overhangs.
    info.offset = {static_cast<float>(std::min(0, minx)), static_cast<float>(-f->ascent)};
    SDL_FreeSurface(s);
    return glyphs_[key] = info;
}

}  // namespace td
