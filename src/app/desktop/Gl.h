#pragma once
// The OpenGL functions the renderer uses, looked up once through SDL after the context is
// made, so the same code runs on desktop GL 3.3 core and GL ES 3.0 without a loader library.
// Code that draws says `using namespace td::gl;` and calls the usual names. In the browser
// the GL ES 3.0 functions are WebGL 2's own and are called directly: nothing is looked up.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>

namespace td::gl {
inline bool loadFunctions(const char**) { return true; }
}  // namespace td::gl
#else
#include <GL/glcorearb.h>

#define TD_GL_FUNCTIONS(X)                                         \
    X(PFNGLVIEWPORTPROC, glViewport)                               \
    X(PFNGLSCISSORPROC, glScissor)                                 \
    X(PFNGLCLEARCOLORPROC, glClearColor)                           \
    X(PFNGLCLEARPROC, glClear)                                     \
    X(PFNGLENABLEPROC, glEnable)                                   \
    X(PFNGLDISABLEPROC, glDisable)                                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)             \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                             \
    X(PFNGLCULLFACEPROC, glCullFace)                               \
    X(PFNGLFRONTFACEPROC, glFrontFace)                             \
    X(PFNGLGETERRORPROC, glGetError)                               \
    X(PFNGLGETSTRINGPROC, glGetString)                             \
    X(PFNGLCREATESHADERPROC, glCreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                     \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                             \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                             \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                             \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                             \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                             \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)               \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                 \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)           \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                           \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, glBufferData)                           \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                     \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)         \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray) \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                       \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                           \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)     \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)         \
    X(PFNGLVERTEXATTRIB1FPROC, glVertexAttrib1f)                   \
    X(PFNGLVERTEXATTRIB3FPROC, glVertexAttrib3f)                   \
    X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                   \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                         \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                         \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                           \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                     \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                     \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                   \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                     \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                   \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                         \
    X(PFNGLREADPIXELSPROC, glReadPixels)                           \
    X(PFNGLFINISHPROC, glFinish)                                   \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                 \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)           \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)       \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)   \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)               \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)               \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)         \
    X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)

namespace td::gl {

// `extern` makes this a declaration only, so that the header can be included in many sources while
// the one definition of each pointer stays in Gl.cpp. glcorearb.h declares the pointer types but
// leaves out the function prototypes unless GL_GLEXT_PROTOTYPES is defined, so the plain names are
// free for these variables.
#define TD_GL_DECLARE(type, name) extern type name;
// The first entry, for example, expands to `extern PFNGLVIEWPORTPROC glViewport;`. A call such as
// glViewport(...) then goes through the pointer with the usual syntax.
TD_GL_FUNCTIONS(TD_GL_DECLARE)
#undef TD_GL_DECLARE

// Looks every function up; false (naming the first missing one) when the driver lacks one.
bool loadFunctions(const char** missing);

}  // namespace td::gl
#endif

namespace td::gl {
// Whether a GL function can be called: on the desktop it is null until a context has been made
// and the functions looked up (a renderer that never drew is still destroyed); in the browser
// it is WebGL's own and always there.
template <typename Function>
constexpr bool glLoaded(Function* function) {
    return function != nullptr;
}
}  // namespace td::gl
