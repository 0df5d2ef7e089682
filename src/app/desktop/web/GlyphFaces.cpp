// The browser's faces: each glyph is drawn with the page's own canvas (fillText), which finds
// a font for every script the game speaks, Japanese and Korean included, the way the page's
// text would.
#include "app/desktop/GlyphFaces.h"

#include <emscripten.h>

#include <cmath>

namespace td {

// The families asked for, in the order the desktop looks its faces up; the browser goes on
// to its own fallbacks for a character none of them has.
// The bodies below are the page's JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, tdGlyphFont, (int pixelSize, int bold), {
    if (!Module.tdGlyphs) {
        const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(8, 8) : document.createElement("canvas");
        Module.tdGlyphs = {canvas : canvas, context : canvas.getContext("2d", {willReadFrequently : true})};
    }
    Module.tdGlyphs.font = (bold ? "bold " : "") + pixelSize + "px 'DejaVu Sans', 'Noto Sans', 'Noto Sans CJK JP', 'Noto Sans CJK KR', sans-serif";
    Module.tdGlyphs.context.font = Module.tdGlyphs.font;
});

EM_JS(int, tdGlyphFontAvailable, (), { return typeof OffscreenCanvas !== "undefined" || typeof document !== "undefined"; });

EM_JS(double, tdGlyphAdvance, (int codePoint), {
    return Module.tdGlyphs.context.measureText(String.fromCodePoint(codePoint)).width;
});

// Draws the glyph into the canvas and says where its picture is: box = left, top (from the
// pen on the baseline), width, height. The picture is taken with tdGlyphCopy.
EM_JS(void, tdGlyphDraw, (int codePoint, int* box), {
    const g = Module.tdGlyphs;
    const text = String.fromCodePoint(codePoint);
    const m = g.context.measureText(text);
    const left = Math.floor(Math.min(0, -m.actualBoundingBoxLeft)) - 1;
    const right = Math.ceil(Math.max(m.width, m.actualBoundingBoxRight)) + 1;
    const up = Math.ceil(m.actualBoundingBoxAscent) + 1;
    const down = Math.ceil(m.actualBoundingBoxDescent) + 1;
    const width = right - left, height = up + down;
    HEAP32[(box >> 2) + 0] = left;
    HEAP32[(box >> 2) + 1] = -up;
    HEAP32[(box >> 2) + 2] = width;
    HEAP32[(box >> 2) + 3] = height;
    if (width <= 2 || height <= 2 || m.actualBoundingBoxRight + m.actualBoundingBoxLeft <= 0) {
        HEAP32[(box >> 2) + 2] = 0;
        return;
    }
    if (g.canvas.width < width || g.canvas.height < height) {
        g.canvas.width = Math.max(g.canvas.width, width);
        g.canvas.height = Math.max(g.canvas.height, height);
        g.context.font = g.font;  // a resized canvas forgets its state
    }
    g.context.clearRect(0, 0, width, height);
    g.context.fillStyle = "#fff";
    g.context.textBaseline = "alphabetic";
    g.context.fillText(text, -left, up);
    g.width = width;
    g.height = height;
});

EM_JS(void, tdGlyphCopy, (unsigned char* out), {
    const g = Module.tdGlyphs;
    const pixels = g.context.getImageData(0, 0, g.width, g.height).data;
    for (let i = 0, n = g.width * g.height; i < n; ++i) HEAPU8[out + i] = pixels[i * 4 + 3];
});
// clang-format on

struct GlyphFaces::Impl {
    std::vector<std::string> names{"DejaVu Sans", "Noto Sans CJK (the browser's own fonts)"};
    int pixelSize = 0;
    bool bold = false;

    void use(int size, bool isBold) {
        if (size == pixelSize && isBold == bold) return;
        tdGlyphFont(size, isBold ? 1 : 0);
        pixelSize = size;
        bold = isBold;
    }
};

GlyphFaces::GlyphFaces() : impl_(std::make_unique<Impl>()) {}
GlyphFaces::~GlyphFaces() = default;

const std::vector<std::string>& GlyphFaces::facePaths() const { return impl_->names; }

bool GlyphFaces::init(std::string& report) {
    if (!tdGlyphFontAvailable()) {
        report = "this page has no canvas to draw text with; texts are not drawn";
        return false;
    }
    return true;
}

float GlyphFaces::advance(char32_t c, int pixelSize, bool bold) {
    impl_->use(pixelSize, bold);
    return static_cast<float>(tdGlyphAdvance(static_cast<int>(c)));
}

bool GlyphFaces::render(char32_t c, int pixelSize, bool bold, GlyphPicture& out) {
    impl_->use(pixelSize, bold);
    int box[4] = {0, 0, 0, 0};
    tdGlyphDraw(static_cast<int>(c), box);
    if (box[2] <= 0 || box[3] <= 0) return false;
    out.width = box[2];
    out.height = box[3];
    out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    tdGlyphCopy(out.alpha.data());
    out.offset = {static_cast<float>(box[0]), static_cast<float>(box[1])};
    return true;
}

}  // namespace td
