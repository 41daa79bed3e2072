// Every shader of the renderer compiles and links both as OpenGL 3.3 core and as OpenGL ES 3.0,
// each in a real context of that kind on an offscreen window (Mesa).
#include <initializer_list>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "render/GlResources.h"
#include "render/ShaderDialect.h"
#include "render/Shaders.h"

namespace {

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    Context(int profile, int major, int minor) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) gl = SDL_GL_CreateContext(window);
    }
    ~Context() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void ExpectEveryProgramBuilds(desktop::GlslDialect expected) {
    ASSERT_EQ(desktop::CurrentGlslDialect(), expected);
    for (const auto& source : desktop::shaders::kAllPrograms) {
        desktop::ShaderProgram program(source.vertex, source.fragment);
        EXPECT_TRUE(program.ok()) << source.name << ": " << program.log();
    }
    const auto expectVariants = [](const char* name, const auto& variants, const char* vertex, const char* fragment,
                                   std::initializer_list<const char*> extras = {""}) {
        for (const char* defines : variants)
            for (const char* extra : extras) {
                const std::string all = std::string(defines) + extra;
                desktop::ShaderProgram program(vertex, (all + fragment).c_str());
                EXPECT_TRUE(program.ok()) << name << " with " << all << ": " << program.log();
            }
    };
    const auto lamps = {"#define POINT_LIGHTS 0\n", "#define POINT_LIGHTS 1\n", "#define POINT_LIGHTS 8\n"};
    // The shapes, the props from model files and the figures each draw with the world variants.
    const std::string modelVertex = std::string(desktop::shaders::kModelDefines) + desktop::shaders::kWorldVertex;
    expectVariants("world", desktop::shaders::kWorldVariants, desktop::shaders::kWorldVertex, desktop::shaders::kWorldFragment, lamps);
    expectVariants("model", desktop::shaders::kWorldVariants, modelVertex.c_str(), desktop::shaders::kWorldFragment, lamps);
    expectVariants("skinned", desktop::shaders::kWorldVariants, desktop::shaders::kSkinnedVertex, desktop::shaders::kWorldFragment, lamps);
    expectVariants("post", desktop::shaders::kPostVariants, desktop::shaders::kFullScreenVertex, desktop::shaders::kPostFragment);
}

TEST(ShaderDialectTest, EveryShaderBuildsAsDesktopCoreProfile) {
    Context context(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (!context.gl) GTEST_SKIP() << "no OpenGL 3.3 core context here: " << SDL_GetError();
    ExpectEveryProgramBuilds(desktop::GlslDialect::Core330);
}

TEST(ShaderDialectTest, EveryShaderBuildsAsOpenGlEs) {
    Context context(SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    if (!context.gl) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << SDL_GetError();
    ExpectEveryProgramBuilds(desktop::GlslDialect::Es300);
}

}  // namespace
