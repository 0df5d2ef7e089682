#pragma once
// The words on the scene's signs (SignText) in the current language, written with the UI's
// font atlas across the front face of each sign's box: as large as fits the face with a
// margin, on two lines when that is larger, centred. All signs of a frame are one draw of
// glyph quads, after the solid world and depth-tested, so a wall still hides a sign behind it.
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/FontAtlas.h"
#include "app/desktop/Gl.h"
#include "app/desktop/Shader.h"
#include "platform/Math.h"

namespace td {

class Engine;
class SignText;

class WorldSigns {
public:
    WorldSigns() = default;
    ~WorldSigns();
    WorldSigns(const WorldSigns&) = delete;
    WorldSigns& operator=(const WorldSigns&) = delete;

    bool init(GlslDialect dialect, std::string& error);
    // Without an atlas (none given, or no font on this machine) signs stay blank.
    void setFonts(FontAtlas* fonts) { fonts_ = fonts; }

    void begin(Engine& engine);
    // A live sign of this frame, on the box that `model` places.
    void add(const SignText& sign, const Mat4& model);
    void draw(const Mat4& viewProj);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    const std::string& textOf(const SignText& sign);

    FontAtlas* fonts_ = nullptr;
    Engine* engine_ = nullptr;
    ShaderProgram shader_;
    GLint viewProj_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    struct Cached {
        int language = -1;
        std::string text;
    };
    std::unordered_map<std::string, Cached> texts_;  // by text name
};

}  // namespace td
