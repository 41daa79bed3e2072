#pragma once
// Runs a piece of a test in a child process that owns an offscreen OpenGL 3.3 (or ES 3.0) window (Mesa), so a
// test can draw a live simulation with the desktop renderer and read the pixels back. The child's
// findings come back as text; it ends with _exit, so Mesa's own allocations are never reported as
// the test's leaks.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

namespace testing_support {

struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows from the bottom, as OpenGL reads them

    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Saved top row first, as a picture is looked at.
    void Save(const std::string& file) const {
        std::vector<unsigned char> flipped(rgba.size());
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height; ++y) std::copy_n(&rgba[y * row], row, &flipped[(height - 1 - y) * row]);
        stbi_write_png(file.c_str(), width, height, 4, flipped.data(), static_cast<int>(row));
    }
};

inline Pixels ReadPixels(int width, int height) {
    Pixels p{width, height, std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    return p;
}

// `body` runs in the child with the window's context current and returns its report.
inline std::string InGlChild(int width, int height, const std::function<std::string()>& body) {
    std::fflush(nullptr);
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string report = "no window";
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            // CELLBREAK_TEST_GLES=1: an OpenGL ES 3.0 context, as a phone gives.
            const char* es = std::getenv("CELLBREAK_TEST_GLES");
            const bool gles = es && std::string(es) == "1";
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_Window* window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (window && SDL_GL_CreateContext(window)) report = body();
        }
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = write(out[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(out[1]);
    std::string report;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) report.append(buffer.data(), static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the drawing child crashed";
    return report;
}

}  // namespace testing_support
