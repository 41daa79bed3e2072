// Every shader of the renderer compiles and links both as OpenGL 3.3 core and as OpenGL ES 3.0,
// each in a real context of that kind on an offscreen window (Mesa); a linked program is kept in
// the program cache and a stale or damaged file there is built again.
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "render/CacheFile.h"
#include "render/GlResources.h"
#include "render/ProgramCache.h"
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
    desktop::ProgramCache::Shared() = desktop::ProgramCache({});  // compiled here, never read from a cache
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
    // Models carry their defines into both stages (their colour is interpolated in both).
    const std::string model = desktop::shaders::kModelDefines;
    const std::string modelVertex = model + desktop::shaders::kWorldVertex, skinnedVertex = model + desktop::shaders::kSkinnedVertex;
    const std::string modelFragment = model + desktop::shaders::kWorldFragment;
    expectVariants("world", desktop::shaders::kWorldVariants, desktop::shaders::kWorldVertex, desktop::shaders::kWorldFragment, lamps);
    expectVariants("model", desktop::shaders::kWorldVariants, modelVertex.c_str(), modelFragment.c_str(), lamps);
    expectVariants("skinned", desktop::shaders::kWorldVariants, skinnedVertex.c_str(), modelFragment.c_str(), lamps);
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

// The driver's name and the sources as the program cache keys them (what ShaderProgram builds).
struct CachedProgram {
    std::string driver, sources;
    CachedProgram(const char* vertex, const char* fragment) {
        for (GLenum what : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION})
            driver += std::string(reinterpret_cast<const char*>(glGetString(what))) + '\n';
        const desktop::GlslDialect dialect = desktop::CurrentGlslDialect();
        sources = desktop::ShaderText(dialect, vertex) + '\0' + desktop::ShaderText(dialect, fragment);
    }
};

TEST(ShaderDialectTest, AProgramIsKeptAndAStaleOrDamagedFileIsBuiltAgain) {
    Context context(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (!context.gl) GTEST_SKIP() << "no OpenGL 3.3 core context here: " << SDL_GetError();
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) GTEST_SKIP() << "this driver keeps no program binaries";
    const auto folder = std::filesystem::temp_directory_path() / ("cellbreak-programs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    desktop::ProgramCache& cache = desktop::ProgramCache::Shared() = desktop::ProgramCache(folder);
    const char* vertex = desktop::shaders::kFullScreenVertex;
    const char* fragment = desktop::shaders::kPostFragment;
    const CachedProgram key(vertex, fragment);
    const std::filesystem::path file = cache.FileFor(key.driver, key.sources);

    EXPECT_TRUE(desktop::ShaderProgram(vertex, fragment).ok());
    const auto kept = cache.Read(key.driver, key.sources);
    ASSERT_TRUE(kept) << "nothing kept in " << file;
    EXPECT_TRUE(desktop::ShaderProgram(vertex, fragment).ok());  // from the file

    // Each fault leaves a file that must not be used: the program still builds and its file is
    // written again, whole.
    const auto refused = [&] {  // a binary the driver does not take, under the right key and checksum
        desktop::ProgramCache(folder).Write(key.driver, key.sources, {kept->format, std::vector<std::uint8_t>(64, 0x5a)});
    };
    const auto damaged = [&] {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(-9, std::ios::end);
        const char byte = static_cast<char>(f.get() ^ 0x40);
        f.seekp(-9, std::ios::end);
        f.put(byte);
    };
    const auto stale = [&] { desktop::WriteCacheFile(file, key.driver + "older shaders", "old binary"); };
    const auto truncated = [&] { std::filesystem::resize_file(file, 20); };
    for (const auto& [name, spoil] : {std::pair<const char*, std::function<void()>>{"refused by the driver", refused},
                                      {"damaged", damaged}, {"stale", stale}, {"truncated", truncated}}) {
        SCOPED_TRACE(name);
        spoil();
        desktop::ShaderProgram program(vertex, fragment);
        EXPECT_TRUE(program.ok()) << program.log();
        const auto rewritten = cache.Read(key.driver, key.sources);
        ASSERT_TRUE(rewritten);
        EXPECT_NE(rewritten->bytes, std::vector<std::uint8_t>(64, 0x5a));
    }
    desktop::ProgramCache::Shared() = desktop::ProgramCache({});
    std::filesystem::remove_all(folder);
}

}  // namespace
