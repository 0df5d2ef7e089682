#pragma once
// The world's one program: a material's colour and texture, lit by one sun and a sky-and-floor
// ambient, the surface's own light where it gives any (windows, lamps, screens), fog with
// distance, and the shade a room's corners get: floors darken along the room's walls, walls
// along its floor and ceiling, the ceiling along the walls (the light those corners lose).
// Shapes come as instances of a mesh: each carries its model and normal matrices, colour,
// texture placement and emission as per-instance attributes (DrawBatches.h); the texture
// is the draw's. The program comes in four variants, with and without a texture and a room,
// each a draw picks carrying only what it needs.
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/Shader.h"
#include "platform/Math.h"

namespace td {

class WorldShader {
public:
    // Where the attributes sit: a mat4 takes four locations, a mat3 three.
    enum Attribute : GLuint {
        kPosition = 0,
        kNormal = 1,
        kUv = 2,
        kModel = 3,
        kNormalMatrix = 7,
        kColor = 10,
        kUvTransform = 11,
        kEmission = 12,
        kShade = 13,
    };
    struct Frame {
        Mat4 viewProj{1.0f};
        Vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f};
        Vec4 fog{0.0f};     // colour, and the distance where it starts
        bool room = false;  // a room's box to shade the corners of
        Vec3 roomMin{0.0f}, roomMax{0.0f};
    };

    bool build(GlslDialect dialect, std::string& error);
    // Makes the variant for the frame's room and the last draw's texturing current.
    void use() const;
    void setFrame(const Frame& frame);
    // Whether this draw's shapes read the bound texture.
    void setTextured(bool textured);

private:
    struct Uniforms {
        GLint viewProj, lightDir, lightColor, ambientSky, ambientGround, fog, eye, eyeForward, roomMin, roomMax;
    };
    struct Variant {
        ShaderProgram program;
        Uniforms u{};
    };
    Variant variants_[2][2];  // [a room to shade][textured]
    int room_ = 0, textured_ = 0;
};

}  // namespace td
