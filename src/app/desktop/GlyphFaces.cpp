/*
 * Finds font files through fontconfig and draws single glyphs from them with SDL_ttf. init() has
 * to come first: it starts both libraries and fills the list of files in lookup order. After that
 * advance() and render() take the same path: faceOf picks the first file that has the character,
 * and the face is opened at the asked size and weight and kept for later calls. With no files
 * listed, advance() gives 0 and render() gives false.
 */
#include "app/desktop/GlyphFaces.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>
#include <tuple>

namespace td {

namespace {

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
    // A font collection holds several faces in one file; this says which one.
    long index = 0;
};

// The file of a family as fontconfig knows it, regular or bold; none when fontconfig would
// only offer a different family in its place (the next family in the list is asked then).
std::optional<FoundFace> findFace(const char* family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects the configured substitutions and the defaults to have been applied to
    // the pattern beforehand.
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
        // The file string belongs to the match, so it is copied into the result before the match
        // is destroyed.
        found = FoundFace{reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    return found;
}

}  // namespace

struct GlyphFaces::Impl {
    struct Face {
        TTF_Font* font = nullptr;
        int ascent = 0;
    };
    struct FaceFile {
        std::string regular, bold;
        long index = 0, boldIndex = 0;
    };
    std::vector<FaceFile> files;
    std::vector<std::string> paths;
    // Keyed by index into files, pixel size and bold. A face that failed to open stays here with a
    // null font, so it is not tried again on every glyph.
    std::map<std::tuple<std::size_t, int, bool>, Face> faces;
    bool ttfStarted = false;

    // SDL_ttf needs its fonts closed before TTF_Quit, and TTF_Quit is due only if TTF_Init
    // succeeded.
    ~Impl() {
        for (auto& [key, f] : faces)
            if (f.font) TTF_CloseFont(f.font);
        if (ttfStarted) TTF_Quit();
    }

    // The returned pointer stays good while other faces are added, because std::map does not move
    // its entries and none are erased.
    Face* face(std::size_t index, int pixelSize, bool bold) {
        auto key = std::make_tuple(index, pixelSize, bold);
        if (auto it = faces.find(key); it != faces.end()) return it->second.font ? &it->second : nullptr;
        Face& f = faces[key];
        const FaceFile& file = files[index];
        f.font =
            TTF_OpenFontIndex((bold ? file.bold : file.regular).c_str(), pixelSize, bold ? file.boldIndex : file.index);
        if (f.font) f.ascent = TTF_FontAscent(f.font);
        return f.font ? &f : nullptr;
    }

    // Searching opens faces as it goes: a Korean character first opens the Latin face at this
    // size, then the next one. The fallback to index 0 needs at least one file, which faceOf
    // checks before calling.
    std::size_t faceFor(char32_t c, int pixelSize, bool bold) {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (Face* f = face(i, pixelSize, bold); f && TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(c)))
                return i;
        return 0;  // the first face's "missing" box
    }

    Face* faceOf(char32_t c, int pixelSize, bool bold) {
        return files.empty() ? nullptr : face(faceFor(c, pixelSize, bold), pixelSize, bold);
    }
};

GlyphFaces::GlyphFaces() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr must see the whole Impl to delete it.
GlyphFaces::~GlyphFaces() = default;

const std::vector<std::string>& GlyphFaces::facePaths() const { return impl_->paths; }

bool GlyphFaces::init(std::string& report) {
    if (TTF_Init() != 0) {
        report = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    // Set before fontconfig is tried, so the destructor still shuts SDL_ttf down when a later step
    // fails.
    impl_->ttfStarted = true;
    if (!FcInit()) {
        report = "fontconfig cannot start; texts are not drawn";
        return false;
    }
    for (const FaceWanted& wanted : facesWanted())
        for (const char* family : wanted.families) {
            const std::optional<FoundFace> regular = findFace(family, false);
            if (!regular) continue;
            // Without a bold match the regular file and index serve both weights, so bold text is
            // still drawn.
            const std::optional<FoundFace> bold = findFace(family, true);
            // A bold face in another file may sit at another index of its collection.
            const FoundFace& b = bold ? *bold : *regular;
            impl_->files.push_back({regular->path, b.path, regular->index, b.index});
            impl_->paths.push_back(regular->path);
            break;
        }
    if (impl_->files.empty()) {
        report = "no font found (install fonts-dejavu-core and fonts-noto-cjk); texts are not drawn";
        return false;
    }
    return true;
}

float GlyphFaces::advance(char32_t c, int pixelSize, bool bold) {
    int minx, maxx, miny, maxy, a = 0;
    if (Impl::Face* f = impl_->faceOf(c, pixelSize, bold))
        if (TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0)
            return static_cast<float>(a);
    return 0.0f;
}

bool GlyphFaces::render(char32_t c, int pixelSize, bool bold, GlyphPicture& out) {
    Impl::Face* f = impl_->faceOf(c, pixelSize, bold);
    if (!f) return false;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
    TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a);
    // A box with no width, as for a space, has nothing to render and ends in false with `out`
    // untouched.
    SDL_Surface* rendered =
        maxx > minx ? TTF_RenderGlyph32_Blended(f->font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})
                    : nullptr;
    if (!rendered) return false;
    // RGBA32 fixes the byte order as R, G, B, A on any machine, so coverage is the fourth byte of
    // each pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.alpha.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int row = 0; row < s->h; ++row) {
        // Surface rows are pitch bytes apart, which may be more than 4 * w, while out.alpha is
        // packed: at width 10, column 3 of row 2 goes to index 23.
        const auto* src = static_cast<const unsigned char*>(s->pixels) + row * s->pitch;
        for (int col = 0; col < s->w; ++col) out.alpha[static_cast<std::size_t>(row * s->w + col)] = src[col * 4 + 3];
    }
    // The rendered cell spans the face's full height from its ascent line, and starts left
    // of the pen when the glyph overhangs.
    out.offset = {static_cast<float>(std::min(0, minx)), static_cast<float>(-f->ascent)};
    SDL_FreeSurface(s);
    return true;
}

}  // namespace td
