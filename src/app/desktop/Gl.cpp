/*
 * Defines one global pointer per entry of TD_GL_FUNCTIONS and fills them by name through SDL.
 * Loading stops at the first name not found, so the pointers after it are left unset.
 */
#include "app/desktop/Gl.h"

#include <SDL.h>

namespace td::gl {

#define TD_GL_DEFINE(type, name) type name = nullptr;
TD_GL_FUNCTIONS(TD_GL_DEFINE)
#undef TD_GL_DEFINE

bool loadFunctions(const char** missing) {
#define TD_GL_LOAD(type, name)                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
    if (!name) {                                                 \
        if (missing) *missing = #name;                           \
        return false;                                            \
    }
    TD_GL_FUNCTIONS(TD_GL_LOAD)
#undef TD_GL_LOAD
    return true;
}

}  // namespace td::gl
