/*
 * Lays out the words of signs as glyph quads in world space on the CPU and draws them all in one
 * blended call. Each frame runs begin(), which empties the vertex list, then add() for each sign,
 * then draw(), which uploads the list; init() must have succeeded before that. Texts are cached by
 * id and looked up again when the language changes. Without a font atlas, add() and draw() do
 * nothing.
 */
#include "app/desktop/WorldSigns.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/TextLayout.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/SignText.h"

namespace td {

using namespace gl;

namespace {

// Positions are already in world space, so only the camera's matrix is applied.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The atlas holds a glyph's coverage in its red channel; it thins the alpha and leaves the colour
// as it is.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

constexpr int kPixelSize = 64;    // glyphs as rasterised; the sign scales them
constexpr float kMargin = 0.12f;  // of the face's height, on every side
constexpr float kLift = 0.004f;   // metres in front of the face, clear of its depth

}  // namespace

WorldSigns::~WorldSigns() {
    // If the GL functions were never loaded, there is nothing to delete and no function to call.
    if (!glLoaded(glDeleteBuffers)) return;
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool WorldSigns::init(GlslDialect dialect, std::string& error) {
    if (!shader_.build(dialect, kVertex, kFragment, {{0, "aPos"}, {1, "aUv"}, {2, "aColor"}}, error)) return false;
    shader_.use();
    viewProj_ = shader_.uniform("uViewProj");
    glUniform1i(shader_.uniform("uAtlas"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers vbo_ as bound here, so draw() can refill that buffer without
    // describing the layout again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void WorldSigns::begin(Engine& engine) {
    // Kept for textOf(), so the engine has to outlive the add() calls that follow.
    engine_ = &engine;
    vertices_.clear();
}

const std::string& WorldSigns::textOf(const SignText& sign) {
    Cached& cached = texts_[sign.textId];
    const Localization* texts = engine_ ? engine_->services().get<Localization>() : nullptr;
    const int language = texts ? texts->languageIndex() : -1;
    // Without a Localization the text is emptied and stored under language -1, so a later real
    // index differs and triggers a fresh lookup.
    if (cached.language != language || !texts) {
        cached.text = texts ? texts->textOf(sign.textId) : std::string();
        cached.language = language;
    }
    return cached.text;
}

// Writes on the +z face of a box one unit wide about its local origin, which `model` sizes and
// places.
void WorldSigns::add(const SignText& sign, const Mat4& model) {
    if (!fonts_ || sign.color.w <= 0.0f) return;
    const std::string& text = textOf(sign);
    if (text.empty()) return;
    // The lengths of the matrix columns are the box's size in metres. All three are divided by
    // later, so a flat box is turned away.
    const float faceWidth = glm::length(Vec3(model[0])), faceHeight = glm::length(Vec3(model[1]));
    const float depth = glm::length(Vec3(model[2]));
    if (faceWidth <= 0.0f || faceHeight <= 0.0f || depth <= 0.0f) return;
    const std::u32string letters = decodeUtf8(text);
    const auto advance = [&](char32_t c) { return fonts_->advance(c, kPixelSize, true); };
    // One line, or two when the text is long enough that two larger lines fit better.
    const float margin = faceHeight * kMargin;
    // The margin follows the height on all sides: a face 2 by 0.5 has a margin of 0.06 and leaves
    // 1.88 by 0.38.
    const float fitWidth = faceWidth - 2.0f * margin, fitHeight = faceHeight - 2.0f * margin;
    const float lineHeight = fonts_->lineHeight(kPixelSize);
    std::vector<TextLine> lines = wrapText(letters, 1e9f, advance);
    const auto scaleOf = [&](const std::vector<TextLine>& ls) {
        float widest = 1.0f;
        for (const TextLine& l : ls) widest = std::max(widest, l.width);
        return std::min(fitWidth / widest, fitHeight / (lineHeight * static_cast<float>(ls.size())));
    };
    float scale = scaleOf(lines);
    if (lines.size() == 1) {
        // 0.6 rather than half leaves slack for words that do not split evenly.
        std::vector<TextLine> two = wrapText(letters, lines[0].width * 0.6f, advance);
        if (two.size() == 2 && scaleOf(two) > scale) lines = std::move(two), scale = scaleOf(lines);
    }
    // A face narrower than its two margins gives a negative width to fit.
    if (scale <= 0.0f) return;
    // Pixels of the laid-out text (y down from its top) to the box's local space, then world.
    const float totalHeight = lineHeight * static_cast<float>(lines.size()) * scale;
    const auto place = [&](float x, float y) {
        // Dividing by the face's size cancels the scaling in `model`, so letters keep their
        // proportions on any box and the lift stays 4 mm whatever the depth.
        const Vec4 local{x / faceWidth, (totalHeight * 0.5f - y * scale) / faceHeight, 0.5f + kLift / depth, 1.0f};
        return Vec3(model * local);
    };
    const float baselineDrop =
        (lineHeight - static_cast<float>(kPixelSize)) * 0.5f + fonts_->ascent(kPixelSize) * 0.92f;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        float pen = -line.width * 0.5f;
        const float baseline = static_cast<float>(n) * lineHeight + baselineDrop;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const GlyphInfo& g = fonts_->glyph(letters[i], kPixelSize, true);
            if (g.drawable) {
                // x is scaled to metres here, but y stays in pixels because place() scales it.
                const float x0 = (pen + g.offset.x) * scale, x1 = x0 + g.size.x * scale;
                const float y0 = baseline + g.offset.y, y1 = y0 + g.size.y;
                const Vec3 a = place(x0, y0), b = place(x1, y0), c = place(x1, y1), d = place(x0, y1);
                // Two triangles, both counter-clockwise seen from the front; uvMin belongs to the
                // top left corner.
                const Vertex quad[6] = {{a, g.uvMin, sign.color}, {d, {g.uvMin.x, g.uvMax.y}, sign.color},
                                        {c, g.uvMax, sign.color}, {a, g.uvMin, sign.color},
                                        {c, g.uvMax, sign.color}, {b, {g.uvMax.x, g.uvMin.y}, sign.color}};
                vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
            }
            // Glyphs with nothing to draw still move the pen.
            pen += g.advance;
        }
    }
}

// Returns whether a draw call was made. Blending ends up off and depth writes on, but the program
// and the texture on unit 0 stay changed.
bool WorldSigns::draw(const Mat4& viewProj) {
    if (vertices_.empty() || !fonts_) return false;
    shader_.use();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fonts_->texture());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads are mostly transparent around the letters; writing depth would let those parts hide
    // what is drawn behind them later.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return true;
}

}  // namespace td
