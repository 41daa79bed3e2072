/*
 * Creates a window's GL context, trying the preferred kind first and the other kind once after it.
 * SetSharedGlAttributes belongs before the window's creation, CreateGlContext after it.
 */
#include "desktop/GlContext.h"

#include <SDL.h>

namespace desktop {

namespace {
// SDL keeps these attributes between calls, so each try sets all three again; otherwise the second
// would still ask for the first one's version and profile.
void* TryContext(SDL_Window* window, bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    return SDL_GL_CreateContext(window);
}
}  // namespace

void SetSharedGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}

GlContext CreateGlContext(SDL_Window* window, bool preferEs) {
    GlContext made;
    std::string firstError;
    for (bool es : {preferEs, !preferEs}) {
        if (void* context = TryContext(window, es)) {
            made.context = context;
            made.es = es;
            return made;
        }
        // Copied at once because a second failure replaces SDL's message; the error reported is
        // the one for the preferred kind.
        if (firstError.empty()) firstError = SDL_GetError();
    }
    made.error = std::string("cannot create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + firstError;
    return made;
}

}  // namespace desktop
