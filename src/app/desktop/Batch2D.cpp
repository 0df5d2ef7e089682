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
    float mode = vShape.y;
    if (mode < 0.5) {
        float d = roundedBox(vLocal.xy, vLocal.zw, vShape.x);
        c.a *= clamp(0.5 - d / max(vShape.z, 1.0), 0.0, 1.0);
    } else if (mode < 1.5) {
        c *= texture(uTex, vUv);
    } else if (mode < 2.5) {
        c.a *= texture(uTex, vUv).r;
    } else if (mode > 3.5) {
        float d = abs(roundedBox(vLocal.xy, vLocal.zw, vShape.x)) - vShape.z * 0.5;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace

bool Batch2D::init(GlslDialect dialect, std::string& error) {
    if (!shader_.build(dialect, kVertex, kFragment, {{0, "aPosUv"}, {1, "aColor"}, {2, "aLocal"}, {3, "aShape"}}, error)) return false;
    shader_.use();
    screenUniform_ = shader_.uniform("uScreen");
    glUniform1i(shader_.uniform("uTex"), 0);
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
    if (!glDeleteBuffers) return;
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (white_) glDeleteTextures(1, &white_);
}

void Batch2D::begin(Vec2 screen) {
    screen_ = screen;
    vertices_.clear();
    texture_ = white_;
}

void Batch2D::useTexture(GLuint texture) {
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

void Batch2D::quad(const PixelRect& r, Vec2 uvMin, Vec2 uvMax, Vec4 c, float radius, Mode mode, float param, GLuint texture) {
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return;
    if (texture) useTexture(texture);
    // Shapes get a pixel of margin so the anti-aliased edge is not cut off.
    const float pad = mode == kShape || mode == kRing ? std::max(1.0f, param) + 1.0f : 0.0f;
    const Vec2 half = r.size() * 0.5f, centre = r.center();
    const float rad = std::min(radius, std::min(half.x, half.y));
    auto corner = [&](float fx, float fy) {
        const Vec2 p{fx ? r.max.x + pad : r.min.x - pad, fy ? r.max.y + pad : r.min.y - pad};
        // Texture v runs up, screen y down: the rectangle's top edge gets uvMax.y.
        return Vertex{p.x, p.y, fx ? uvMax.x : uvMin.x, fy ? uvMin.y : uvMax.y, c.x, c.y, c.z, c.w,
                      p.x - centre.x, p.y - centre.y, half.x, half.y, rad, static_cast<float>(mode), param};
    };
    const Vertex a = corner(0, 0), b = corner(1, 0), d = corner(1, 1), e = corner(0, 1);
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void Batch2D::roundedRect(const PixelRect& r, Vec4 color, float radius, float soft) {
    quad(r, {0, 0}, {1, 1}, color, radius, kShape, soft, 0);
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
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{px[i].x, px[i].y, uv[i].x, uv[i].y, color.x, color.y, color.z, color.w, 0, 0, 0, 0, 0, static_cast<float>(kGlyph), 0};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void Batch2D::triangle(Vec2 a, Vec2 b, Vec2 c, Vec4 color) {
    auto vert = [&](Vec2 p) { return Vertex{p.x, p.y, 0, 0, color.x, color.y, color.z, color.w, 0, 0, 0, 0, 0, static_cast<float>(kFlat), 0}; };
    vertices_.insert(vertices_.end(), {vert(a), vert(b), vert(c)});
}

void Batch2D::flush() {
    if (vertices_.empty()) return;
    shader_.use();
    glUniform2f(screenUniform_, screen_.x, screen_.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace td
