#pragma once
// The world's one program: a material's colour and texture, lit by one sun and a sky-and-floor
// ambient, the surface's own light where it gives any (windows, lamps, screens), fog with
// distance, and the shade a room's corners get: floors darken along the room's walls, walls
// along its floor and ceiling, the ceiling along the walls (the light those corners lose).
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/Shader.h"
#include "platform/Math.h"

namespace td {

class WorldShader {
public:
    struct Frame {
        Mat4 viewProj{1.0f};
        Vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f};
        Vec4 fog{0.0f};          // colour, and the distance where it starts
        bool room = false;       // a room's box to shade the corners of
        Vec3 roomMin{0.0f}, roomMax{0.0f};
    };
    struct Surface {
        Vec4 color{1.0f};
        bool textured = false;
        Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // tiling xy, offset zw
        float emission = 0.0f;
    };

    bool build(GlslDialect dialect, std::string& error);
    void use() const { program_.use(); }
    void setFrame(const Frame& frame) const;
    void setModel(const Mat4& model, const Mat4& normal) const;
    void setSurface(const Surface& surface) const;

private:
    ShaderProgram program_;
    struct Uniforms {
        GLint model, viewProj, normal, color, useTexture, uvTransform, emission, lightDir, lightColor, ambientSky, ambientGround,
            fog, eye, eyeForward, hasRoom, roomMin, roomMax;
    } u_{};
};

}  // namespace td
