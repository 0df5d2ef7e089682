#pragma once
// Everything flat on screen (UI, text, ads) goes through one batch of quads in pixels with
// the origin at the top-left. One shader draws anti-aliased rounded rectangles, soft
// shadows, rings, textured sprites, glyphs from the font atlas and plain triangles; big filled
// shapes are drawn as their flat inside and the band of their edge.
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/Shader.h"
#include "platform/Math.h"

namespace td {

struct PixelRect {
    Vec2 min{0.0f}, max{0.0f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    PixelRect inset(float d) const { return {min + Vec2{d}, max - Vec2{d}}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Batch2D {
public:
    bool init(GlslDialect dialect, std::string& error);
    ~Batch2D();

    void begin(Vec2 screen);
    // A filled rectangle with round corners; `soft` > 1 blurs the edge over that many pixels.
    void roundedRect(const PixelRect& r, Vec4 color, float radius, float soft = 1.0f);
    void circle(Vec2 centre, float radius, Vec4 color) {
        roundedRect({centre - Vec2{radius}, centre + Vec2{radius}}, color, radius);
    }
    // A filled rounded rectangle over its soft shadow (`shadow` shifted by `drop`, with its
    // own radius and softness), as the shadow and then the rectangle would be drawn. Where
    // both cover a pixel wholly it is drawn once, in the colour the two blended in turn give.
    void shadowedRect(const PixelRect& r, Vec4 color, float radius, Vec2 drop, Vec4 shadow, float shadowRadius,
                      float shadowSoft);
    // An outline `thickness` wide, centred on the rounded rectangle's edge.
    void ring(const PixelRect& r, Vec4 color, float radius, float thickness);
    void image(const PixelRect& r, GLuint texture, Vec4 color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    void glyph(const PixelRect& r, GLuint atlas, Vec2 uvMin, Vec2 uvMax, Vec4 color);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Vec4 color);
    void flush();

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hx, hy;
        float radius, mode, param;
    };
    enum Mode { kShape = 0, kTexture = 1, kGlyph = 2, kFlat = 3, kRing = 4 };
    // Which of the three programs draws a mode; a change of program, like one of texture,
    // ends a draw call.
    enum Program { kShapes = 0, kImages = 1, kFlats = 2, kProgramCount = 3 };
    static Program programFor(Mode mode);
    void useProgram(Program program);
    // `hole`, inside the shape where it covers wholly, is left for the caller to draw.
    void quad(const PixelRect& r, Vec2 uvMin, Vec2 uvMax, Vec4 color, float radius, Mode mode, float param,
              GLuint texture, const PixelRect* hole = nullptr);
    void useTexture(GLuint texture);

    struct Shader {
        ShaderProgram program;
        GLint screen = -1;
    };
    Shader shaders_[kProgramCount];
    Program program_ = kShapes;
    GLuint vao_ = 0, vbo_ = 0, white_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    Vec2 screen_{1.0f};
};

}  // namespace td
