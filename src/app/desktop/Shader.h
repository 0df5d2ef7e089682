#pragma once
// A linked GL program. Sources are written without a #version line: the loader puts the one
// the context speaks in front (GLSL 3.30 core on desktops, GLSL ES 3.00 on phones and the
// web), so every shader of the renderer must stay inside what both accept.
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/Gl.h"

namespace td {

enum class GlslDialect { Core330, Es300 };

// What goes before every shader body for `dialect`: the #version line and, for ES, precision.
std::string glslHeader(GlslDialect dialect);

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with `error` holding the driver's log.
    bool build(GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
               const std::vector<std::pair<int, const char*>>& attributes, std::string& error);
    void use() const;
    GLint uniform(const char* name) const;

private:
    GLuint program_ = 0;
};

}  // namespace td
