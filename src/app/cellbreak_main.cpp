// cellbreak: the desktop game. With --headless it runs the same game without a window at a fixed
// frame time, which is how tests and recorded input scripts drive it.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "desktop/GameSession.h"
#include "desktop/InputScript.h"
#include "desktop/Settings.h"
#include "engine/Engine.h"
#include "engine/scene/AssetFolder.h"

namespace {

int RunHeadless(engine::Engine& engine, int startScene, int frames, std::optional<desktop::InputScript>& input) {
    engine.RequestLoad(startScene);
    for (int frame = 0; frame < frames && !engine.quitRequested; ++frame) {
        if (input) input->Apply(static_cast<std::uint64_t>(frame), engine.input());
        engine.RunFrame();
    }
    if (engine::Scene* scene = engine.scene())
        std::printf("scene %d \"%s\": %d frames, %.3f s of game time, %zu objects\n", scene->buildIndex(),
                    scene->name().c_str(), frames, engine.time(), scene->objects().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Cellbreak: break out of jail, twenty levels of it"};
    std::string scene, platform = "phone", saveDir, assets, inputFile, recordFile, screenshotFile, settingsFile;
    std::optional<int> frames;
    unsigned seed = 12345;
    bool headless = false, verbose = false, resetProgress = false, fixedTime = false;
    app.add_option("--scene", scene, "Scene to start with, by index or name (default: the main menu)");
    app.add_flag("--headless", headless, "No window: run the simulation at a fixed frame time");
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_flag("--fixed-time", fixedTime, "Advance the game 1/60 s a frame whatever the frame rate (screenshots, replays)");
    app.add_option("--seed", seed, "Random seed");
    app.add_option("--input", inputFile, "Replay a recorded input script frame by frame")->check(CLI::ExistingFile);
    app.add_option("--record", recordFile, "Record the player's input to this script file");
    app.add_option("--screenshot", screenshotFile, "Save a PNG of the last frame");
    int drawFrom = 0;
    app.add_option("--draw-from", drawFrom, "Draw only from this frame on (quick screenshots of late moments)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", verbose, "Print the debug log on the console");
    app.add_option("--platform", platform, "\"phone\" (back key and exit dialog, the default) or \"desktop\"")
        ->check(CLI::IsMember({"phone", "desktop"}));
    app.add_option("--save-dir", saveDir, "Folder of the saved progress (default: the user's data folder)");
    app.add_flag("--reset-progress", resetProgress, "Ask, then clear the saved progress");
    app.add_option("--assets", assets, "Asset folder (default: the installed or source tree's assets)");
    app.add_option("--settings", settingsFile, "Settings file (default: $XDG_CONFIG_HOME/cellbreak/settings.toml)");
    CLI11_PARSE(app, argc, argv);

    const auto progressFile = desktop::ProgressFile(saveDir);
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
    // A missing or bad asset stops the program with one clear line.
    const auto assetErrors =
        game::RegisterBuildOrder(engine, assets.empty() ? engine::DefaultAssetFolder() : std::filesystem::path(assets));
    if (!assetErrors.empty()) {
        for (const auto& line : assetErrors) std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }

    std::string error;
    auto start = desktop::FindStartScene(engine, scene, error);
    if (!start) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (headless) return RunHeadless(engine, *start, frames.value_or(600), input);

    const auto settingsPath = settingsFile.empty() ? desktop::DefaultSettingsPath() : std::filesystem::path(settingsFile);
    auto settings = desktop::LoadSettings(settingsPath);
    if (!settings.error.empty()) {
        std::fprintf(stderr, "%s\n", settings.error.c_str());
        desktop::SaveSettings(settings.settings, settingsPath);
    }
    desktop::DesktopOptions options{settingsPath, frames, std::move(input), recordFile, screenshotFile, drawFrom};
    desktop::DesktopApp window(engine, std::move(options), settings.settings);
    if (auto failure = window.Open(); !failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return window.Run(*start);
}
