/*
 * Builds a GL program from a vertex and a fragment body, with the dialect's header in front of
 * each. build() compiles both stages, fixes the attribute locations and links; use() and uniform()
 * then work on the program it stored. All of it needs a current GL context.
 */
#include "app/desktop/Shader.h"

namespace td {

using namespace gl;

// GLSL wants #version before anything else, and ES fragment shaders have no default precision for
// floats, hence the extra lines there.
std::string glslHeader(GlslDialect dialect) {
    return dialect == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                         : "#version 330 core\n";
}

namespace {

// Returns 0 on failure, which GL never gives to a real shader; `error` then names the stage.
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && glLoaded(glDeleteProgram)) glDeleteProgram(program_);
}

bool ShaderProgram::build(GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
                          const std::vector<std::pair<int, const char*>>& attributes, std::string& error) {
    const std::string header = glslHeader(dialect);
    const GLuint vs = compile(GL_VERTEX_SHADER, header + vertexBody, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, header + fragmentBody, error);
    if (!fs) {
        // The vertex stage did compile, so it has to be freed before leaving.
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations bound by name take effect at the next link, so this must come before
    // glLinkProgram.
    for (const auto& [location, name] : attributes) glBindAttribLocation(program_, static_cast<GLuint>(location), name);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
}

void ShaderProgram::use() const { glUseProgram(program_); }

// Gives -1 for a name the linked program does not use; GL ignores values set at -1.
GLint ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace td
