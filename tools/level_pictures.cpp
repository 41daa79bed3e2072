// Renders a picture of each story level for the picture menus: the level as the player sees it
// once he has tapped "play", without the HUD and dialogs, drawn by the desktop renderer on an offscreen
// window. Writes <folder>/level1.png ... level20.png.
//
//   SDL_VIDEODRIVER=offscreen cellbreak-level-pictures assets/pictures
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Radar.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr double kLongestIntro = 10.0;  // seconds until the mission dialog shows at the latest
constexpr double kSettle = 1.0;         // after "play": the camera behind the hero, the walls in the way faded

bool SavePicture(const std::filesystem::path& file) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4), flipped(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::size_t row = static_cast<std::size_t>(kWidth) * 4;
    for (int y = 0; y < kHeight; ++y) std::copy_n(&pixels[y * row], row, &flipped[(kHeight - 1 - y) * row]);
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return stbi_write_png(file.string().c_str(), kWidth, kHeight, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("pictures", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "no OpenGL 3.3 window: %s\n", SDL_GetError());
        return 1;
    }
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Simulation sim;
    for (const std::string& line : game::RegisterBuildOrder(sim.engine())) std::fprintf(stderr, "%s\n", line.c_str());
    auto renderer = desktop::MakeGlRenderer();
    int failures = 0;
    for (int scene = game::scenes::kFirstStoryLevel; scene <= game::scenes::kLastStoryLevel; ++scene) {
        engine::Time::SetTimeScale(1);
        sim.LoadScene(scene);
        // "play" on the mission dialog, as a player taps it; then the walls in the way fade.
        engine::Ref<engine::GameObject> play;
        while (!(play = engine::GameObject::Find("dialogs/MD/play")) && engine::Time::time() < kLongestIntro) sim.Step();
        if (play) sim.Tap(glm::vec2(engine::Camera::main()->WorldToScreenPoint(play->transform().position())));
        sim.Advance(kSettle);
        for (const char* overlay : {"dialogs", "hud", "controllers", "map", "intro", "story"})
            if (auto o = engine::GameObject::Find(overlay)) o->SetActive(false);
        if (auto radar = engine::GameObject::FindObjectOfType<engine::Radar>()) radar->SetEnabled(false);
        renderer->Draw(sim.engine(), kWidth, kHeight, false, "");
        const std::filesystem::path file = folder / ("level" + std::to_string(scene - game::scenes::kFirstStoryLevel + 1) + ".png");
        if (SavePicture(file)) std::printf("%s\n", file.string().c_str());
        else ++failures;
    }
    return failures == 0 ? 0 : 1;
}
