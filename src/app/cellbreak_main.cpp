// cellbreak: the desktop game. With --headless it runs the same game without a window at a fixed
// frame time, which is how tests and recorded input scripts drive it.
#include <algorithm>
#include <cstdio>
#include <string>

#include <SDL_main.h>  // on Android, main is SDL_main, which SDL's activity calls

#include "ads/HouseAdverts.h"
#include "core/BuildOrder.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopApp.h"
#include "desktop/GameSession.h"
#include "desktop/InputScript.h"
#include "desktop/Settings.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetFolder.h"
#include "levels/LevelWatcher.h"

namespace {

int RunHeadless(engine::Engine& engine, int startScene, int frames, std::optional<desktop::InputScript>& input,
                game::levels::LevelWatcher* watcher) {
    engine.RequestLoad(startScene);
    std::string reloadFault;
    int reloads = 0;
    for (int frame = 0; frame < frames && !engine.quitRequested; ++frame) {
        // --watch: each reload's outcome, one line on stderr.
        if (watcher) {
            watcher->Poll();
            if (watcher->message() != reloadFault) {
                reloadFault = watcher->message();
                if (!reloadFault.empty()) std::fprintf(stderr, "%s\n", reloadFault.c_str());
            }
            if (watcher->reloads() != reloads && engine.scene()) {
                reloads = watcher->reloads();
                std::fprintf(stderr, "scene %d \"%s\" loaded again: %zu objects\n", engine.scene()->buildIndex(),
                             engine.scene()->name().c_str(), engine.scene()->objects().size());
            }
        }
        if (input) input->Apply(static_cast<std::uint64_t>(frame), engine.input());
        engine.RunFrame();
        if (frame == 0 && (!engine.scene() || engine.scene()->buildIndex() != startScene)) {
            // The start scene was refused: say why (the log's last error) and fail.
            const auto& lines = engine.log().lines();
            auto error = std::find_if(lines.rbegin(), lines.rend(),
                                      [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; });
            std::fprintf(stderr, "%s\n", error != lines.rend() ? error->text.c_str() : "the start scene did not load");
            return 1;
        }
    }
    if (engine::Scene* scene = engine.scene())
        std::printf("scene %d \"%s\": %d frames, %.3f s of game time, %zu objects\n", scene->buildIndex(),
                    scene->name().c_str(), frames, engine.time(), scene->objects().size());
    return 0;
}

}  // namespace

int Run(int argc, char** argv) {
    auto parsed = desktop::ParseCommandLine(argc, argv);
    if (auto* status = std::get_if<int>(&parsed)) return *status;
    auto& [scene, platform, saveDir, storeFile, assets, inputFile, recordFile, screenshotFile, settingsFile, logFile,
           frames, drawFrom, seed, headless, verbose, resetProgress, fixedTime, watch, gles, fullscreen, safeArea] = std::get<desktop::CommandLine>(parsed);

    const auto progressFile = storeFile.empty() ? desktop::ProgressFile(saveDir) : std::filesystem::path(storeFile);
    if (resetProgress && !desktop::ResetProgress(progressFile)) return 0;

    std::optional<desktop::InputScript> input;
    if (!inputFile.empty()) {
        std::string error;
        input = desktop::InputScript::Load(inputFile, error);
        if (!input) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }

    engine::EngineDesc desc;
    // A replay is frame by frame: it runs at a fixed frame time too, so it plays the same on any machine.
    desc.fixedFrameTime = headless || input || fixedTime ? 1.0 / 60.0 : 0.0;
    desc.randomSeed = seed;
    desc.android = platform == "phone";
    desc.echoLog = verbose;
    desc.store = desktop::OpenStore(progressFile);
    engine::Engine engine(std::move(desc));
    if (!logFile.empty())
        if (auto failure = engine.log().StreamTo(logFile); !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    // A missing or bad asset stops the program with one clear line.
    const auto assetFolder = assets.empty() ? engine::DefaultAssetFolder() : std::filesystem::path(assets);
    const auto assetErrors = game::RegisterBuildOrder(engine, assetFolder);
    if (!assetErrors.empty()) {
        for (const auto& line : assetErrors) std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    game::UseHouseAdverts(engine);

    std::string error;
    auto start = desktop::FindStartScene(engine, scene, error);
    if (!start) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::optional<game::levels::LevelWatcher> watcher;
    if (watch) watcher.emplace(engine, assetFolder);
    if (headless) return RunHeadless(engine, *start, frames.value_or(600), input, watcher ? &*watcher : nullptr);

    const auto settingsPath = settingsFile.empty() ? desktop::DefaultSettingsPath() : std::filesystem::path(settingsFile);
    auto settings = desktop::LoadSettings(settingsPath);
    for (const auto& line : settings.problems) std::fprintf(stderr, "%s\n", line.c_str());
    if (settings.unreadable) desktop::SaveSettings(settings.settings, settingsPath);
    desktop::DesktopOptions options{settingsPath, frames, std::move(input), recordFile, screenshotFile,
                                    watcher ? &*watcher : nullptr, drawFrom, gles};
    if (fullscreen) settings.settings.windowMode = desktop::WindowMode::Fullscreen;
    desktop::DesktopApp window(engine, std::move(options), settings.settings);
    if (safeArea.size() == 4) engine::Screen::SetSafeArea({safeArea[0], safeArea[1], safeArea[2], safeArea[3]});
    if (auto failure = window.Open(); !failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return window.Run(*start);
}

#ifdef __ANDROID__
void UseJavaPlugins();  // android/JavaPlugin.cpp
#endif

int main(int argc, char** argv) {
#ifdef __ANDROID__
    UseJavaPlugins();
#endif
    // Every outside input is checked where it is read; anything that still escapes ends the program
    // with one line instead of an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cellbreak: %s\n", e.what());
        return 1;
    }
}
