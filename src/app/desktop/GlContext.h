#pragma once
// The window's OpenGL context: desktop OpenGL 3.3 core, or OpenGL ES 3.0. Asked for ES, or where
// desktop GL cannot be had (a phone's driver, SDL built for ES only), ES is tried; when the first
// choice fails the other is tried before giving up. The renderer's shaders follow the context
// (ShaderDialect).
#include <string>

struct SDL_Window;

namespace desktop {

struct GlContext {
    void* context = nullptr;  // SDL_GLContext; null on failure
    bool es = false;
    std::string error;        // why neither could be made
};

// Sets the attributes every context shares (depth, double buffer) before the window is made.
void SetSharedGlAttributes();
GlContext CreateGlContext(SDL_Window* window, bool preferEs);

}  // namespace desktop
