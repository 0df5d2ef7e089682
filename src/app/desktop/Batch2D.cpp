#include "app/desktop/Batch2D.h"

#include <cstddef>

namespace td {

using namespace gl;

namespace {

const char* kVertex = R"(
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocal;
layout(location = 3) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocal;
out vec3 vShape;
void main() {
    vUv = aPosUv.zw;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosUv.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosUv.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One source, three programs: a software renderer runs every branch of a shader for every
// pixel, so each program holds only what its quads need. SHAPES: rounded rectangles, their
// soft shadows and rings; IMAGES: sprites and glyphs; neither: one flat colour.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vLocal;
in vec3 vShape;
uniform sampler2D uTex;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec4 c = vColor;
#if defined(SHAPES)
    float d = roundedBox(vLocal.xy, vLocal.zw, vShape.x);
    // A ring (mode 4) keeps the band along the edge, a filled shape (mode 0) its inside.
    float coverage = vShape.y > 3.5 ? 0.5 - (abs(d) - vShape.z * 0.5) : 0.5 - d / max(vShape.z, 1.0);
    c.a *= clamp(coverage, 0.0, 1.0);
#elif defined(IMAGES)
    vec4 t = texture(uTex, vUv);
    // A glyph (mode 2) reads its coverage from the atlas's one channel; a sprite is tinted.
    c *= vShape.y > 1.5 ? vec4(1.0, 1.0, 1.0, t.r) : t;
#endif
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// A filled shape bigger than this (pixels, either side) is drawn as its flat inside and the
// band of its edge: most of a panel's pixels then skip the rounded-corner maths.
constexpr float kSplitShapeSide = 48.0f;

// Inside this rectangle a filled shape covers every pixel wholly: in by the corner's radius
// and half the soft edge, and a pixel to spare.
PixelRect wholeInside(const PixelRect& r, float radius, float soft) {
    const float rad = std::min(radius, std::min(r.size().x, r.size().y) * 0.5f);
    return r.inset(rad + 0.5f * std::max(1.0f, soft) + 1.0f);
}

bool roomy(const PixelRect& r) { return r.size().x >= kSplitShapeSide && r.size().y >= kSplitShapeSide; }

}  // namespace

Batch2D::Program Batch2D::programFor(Mode mode) {
    switch (mode) {
        case kShape:
        case kRing:
            return kShapes;
        case kTexture:
        case kGlyph:
            return kImages;
        case kFlat:
            break;
    }
    return kFlats;
}

bool Batch2D::init(GlslDialect dialect, std::string& error) {
    const char* defines[kProgramCount] = {"#define SHAPES\n", "#define IMAGES\n", ""};
    for (int p = 0; p < kProgramCount; ++p) {
        Shader& shader = shaders_[p];
        const std::string fragment = std::string(defines[p]) + kFragment;
        if (!shader.program.build(dialect, kVertex, fragment.c_str(),
                                  {{0, "aPosUv"}, {1, "aColor"}, {2, "aLocal"}, {3, "aShape"}}, error))
            return false;
        shader.program.use();
        shader.screen = shader.program.uniform("uScreen");
        glUniform1i(shader.program.uniform("uTex"), 0);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, lx)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, radius)));
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    texture_ = white_;
    return true;
}

Batch2D::~Batch2D() {
    if (!glLoaded(glDeleteBuffers)) return;
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (white_) glDeleteTextures(1, &white_);
}

void Batch2D::begin(Vec2 screen) {
    screen_ = screen;
    vertices_.clear();
    texture_ = white_;
    program_ = kShapes;
}

void Batch2D::useProgram(Program program) {
    if (program == program_) return;
    flush();
    program_ = program;
}

void Batch2D::useTexture(GLuint texture) {
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

void Batch2D::quad(const PixelRect& r, Vec2 uvMin, Vec2 uvMax, Vec4 c, float radius, Mode mode, float param,
                   GLuint texture, const PixelRect* hole) {
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return;
    if (texture) useTexture(texture);
    // Shapes get a pixel of margin so the anti-aliased edge is not cut off.
    const float pad = mode == kShape || mode == kRing ? std::max(1.0f, param) + 1.0f : 0.0f;
    const Vec2 half = r.size() * 0.5f, centre = r.center();
    const float rad = std::min(radius, std::min(half.x, half.y));
    // Every piece of one quad reads the same local coordinates at the same pixel, so a quad
    // split in pieces shows exactly what it would whole.
    auto vertex = [&](Vec2 p, Vec2 uv, Mode m) {
        return Vertex{p.x,
                      p.y,
                      uv.x,
                      uv.y,
                      c.x,
                      c.y,
                      c.z,
                      c.w,
                      p.x - centre.x,
                      p.y - centre.y,
                      half.x,
                      half.y,
                      rad,
                      static_cast<float>(m),
                      param};
    };
    auto piece = [&](Vec2 lo, Vec2 hi, Mode m) {
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        useProgram(programFor(m));
        // Texture v runs up, screen y down: the rectangle's top edge gets uvMax.y.
        const Vertex a = vertex(lo, {uvMin.x, uvMax.y}, m), b = vertex({hi.x, lo.y}, uvMax, m),
                     d = vertex(hi, {uvMax.x, uvMin.y}, m), e = vertex({lo.x, hi.y}, uvMin, m);
        vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    };
    const Vec2 lo = r.min - Vec2{pad}, hi = r.max + Vec2{pad};
    // Where a filled shape covers its pixels wholly it is its flat colour.
    const PixelRect inner = hole ? *hole : wholeInside(r, radius, param);
    if (!hole && (mode != kShape || !roomy(inner))) {
        piece(lo, hi, mode);
        return;
    }
    const Vec2 innerLo = inner.min, innerHi = inner.max;
    piece(lo, {hi.x, innerLo.y}, mode);                      // the top band, corner to corner
    piece({lo.x, innerLo.y}, {innerLo.x, innerHi.y}, mode);  // the left and right bands
    piece({innerHi.x, innerLo.y}, {hi.x, innerHi.y}, mode);
    piece({lo.x, innerHi.y}, hi, mode);  // the bottom band
    if (!hole) piece(innerLo, innerHi, kFlat);
}

void Batch2D::roundedRect(const PixelRect& r, Vec4 color, float radius, float soft) {
    quad(r, {0, 0}, {1, 1}, color, radius, kShape, soft, 0);
}

void Batch2D::shadowedRect(const PixelRect& r, Vec4 color, float radius, Vec2 drop, Vec4 shadow, float shadowRadius,
                           float shadowSoft) {
    const PixelRect cast{r.min + drop, r.max + drop};
    const PixelRect a = wholeInside(cast, shadowRadius, shadowSoft), b = wholeInside(r, radius, 1.0f);
    const PixelRect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    if (!roomy(both)) {
        roundedRect(cast, shadow, shadowRadius, shadowSoft);
        roundedRect(r, color, radius);
        return;
    }
    quad(cast, {0, 0}, {1, 1}, shadow, shadowRadius, kShape, shadowSoft, 0, &both);
    // The rectangle over its shadow over what is behind, as one colour over what is behind.
    const float alpha = 1.0f - (1.0f - shadow.w) * (1.0f - color.w);
    if (alpha > 0.0f) {
        const Vec3 rgb = (Vec3(color) * color.w + Vec3(shadow) * (shadow.w * (1.0f - color.w))) / alpha;
        quad(both, {0, 0}, {1, 1}, {rgb, alpha}, 0.0f, kFlat, 0.0f, 0);
    }
    quad(r, {0, 0}, {1, 1}, color, radius, kShape, 1.0f, 0, &both);
}

void Batch2D::ring(const PixelRect& r, Vec4 color, float radius, float thickness) {
    quad(r, {0, 0}, {1, 1}, color, radius, kRing, thickness, 0);
}

void Batch2D::image(const PixelRect& r, GLuint texture, Vec4 color, Vec2 uvMin, Vec2 uvMax) {
    quad(r, uvMin, uvMax, color, 0.0f, kTexture, 0.0f, texture);
}

void Batch2D::glyph(const PixelRect& r, GLuint atlas, Vec2 uvMin, Vec2 uvMax, Vec4 color) {
    // The atlas stores rows top first, so its v grows downwards like the screen.
    Vertex v[4];
    const Vec2 px[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    useTexture(atlas);
    useProgram(kImages);
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{px[i].x, px[i].y, uv[i].x, uv[i].y, color.x, color.y, color.z,
                      color.w, 0,       0,       0,       0,       0,       static_cast<float>(kGlyph),
                      0};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void Batch2D::triangle(Vec2 a, Vec2 b, Vec2 c, Vec4 color) {
    useProgram(kFlats);
    auto vert = [&](Vec2 p) {
        return Vertex{p.x, p.y, 0, 0, color.x, color.y, color.z, color.w, 0, 0, 0, 0, 0, static_cast<float>(kFlat), 0};
    };
    vertices_.insert(vertices_.end(), {vert(a), vert(b), vert(c)});
}

void Batch2D::flush() {
    if (vertices_.empty()) return;
    const Shader& shader = shaders_[program_];
    shader.program.use();
    glUniform2f(shader.screen, screen_.x, screen_.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace td
