/*
 * Fills the function table by running the list macro from the header once more, this time with a
 * loader as its argument.
 */
#include "platform/gl/GlFunctions.h"

#include <SDL.h>

namespace rf::gl {

bool Functions::load(const char*& missing) {
// Expands to several statements with a return, so it works only inside load; the pasted name, such
// as Viewport, becomes "glViewport".
#define RF_GL_LOAD(type, name)                                      \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!(name)) {                                                    \
    missing = "gl" #name;                                           \
    return false;                                                   \
  }
  RF_GL_FUNCTIONS(RF_GL_LOAD)
#undef RF_GL_LOAD
  return true;
}

}  // namespace rf::gl
