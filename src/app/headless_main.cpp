// cellbreak-headless: runs the game without a window, printing the debug log as it goes.
#include <charconv>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "engine/scene/AssetFolder.h"

// Sets up the simulation from the command line, loads one scene, steps it and prints a summary.
// The return value is the process's exit code: 1 for a log file, build order or scene that fails.
int Run(int argc, char** argv) {
    CLI::App app{"Cellbreak headless runner: loads a scene and runs it for a number of frames"};
    std::string scene;
    int frames = 600;
    std::string storePath;
    unsigned seed = 12345;
    bool desktop = false;
    std::string assets, logFile;
    app.add_option("--scene", scene, "Scene index or name (default: the first of the build order)");
    app.add_option("--frames", frames, "Frames to run at 60 frames per second")->check(CLI::NonNegativeNumber);
    app.add_option("--store", storePath, "Saved-progress database (default: the user's data folder)");
    app.add_option("--seed", seed, "Random seed");
    app.add_option("--assets", assets, "Asset folder (default: $CELLBREAK_ASSETS or the source tree's assets/)");
    app.add_option("--log", logFile, "Write every line of the debug log to this file");
    app.add_flag("--desktop", desktop, "Do not play the phone's part (no back key, no native plugins)");
    // Returns from Run on a bad option, and also after --help, with the exit code CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    engine::SimulationDesc desc;
    desc.randomSeed = seed;
    desc.android = !desktop;
    desc.echoLog = true;
    auto opened = engine::OpenProgressStore(storePath.empty() ? engine::DefaultProgressStorePath() : std::filesystem::path(storePath));
    // A store error is printed but does not end the run.
    if (!opened.error.empty()) std::fprintf(stderr, "%s\n", opened.error.c_str());
    desc.store = std::move(opened.store);
    engine::Simulation sim(std::move(desc));
    // Done before the build order is registered and the scene loaded, so that their log lines
    // reach the file too.
    if (!logFile.empty())
        if (auto failure = sim.log().StreamTo(logFile); !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    game::RegisterBuildOrder(sim.engine(), assets.empty() ? engine::DefaultAssetFolder() : std::filesystem::path(assets));

    const auto& order = sim.engine().buildOrder();
    if (order.empty()) {
        std::fprintf(stderr, "the build order is empty\n");
        return 1;
    }
    // The whole text must be a number to count as an index: "12" loads index 12, while "12a", or a
    // number too large for int, is looked up as a name.
    int index = 0;
    const char* end = scene.data() + scene.size();
    auto parsed = std::from_chars(scene.data(), end, index);
    if (scene.empty()) sim.LoadScene(order.front().index);
    else if (parsed.ec == std::errc{} && parsed.ptr == end) sim.LoadScene(index);
    else sim.LoadScene(scene);
    // A scene file with errors is refused: the runner reports it and stops.
    if (sim.log().Contains("failed to build")) return 1;
    // Reached for an unknown index or name, which leaves the engine without a scene; sim.scene()
    // below needs one.
    if (!sim.engine().scene()) {
        std::fprintf(stderr, "no scene \"%s\" in the build order\n", scene.c_str());
        return 1;
    }
    // One less than the count asked for: 600 passes 599, and both 0 and 1 pass 0.
    sim.Step(frames > 0 ? frames - 1 : 0);

    engine::Scene& s = sim.scene();
    std::printf("scene %d \"%s\": %d frames, %.3f s of game time, %zu objects, %llu log lines\n", s.buildIndex(),
                s.name().c_str(), frames, sim.engine().time(), s.objects().size(), static_cast<unsigned long long>(sim.log().written()));
    return 0;
}

int main(int argc, char** argv) {
    // Turns an exception into a message and exit code 1 instead of an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cellbreak-headless: %s\n", e.what());
        return 1;
    }
}
