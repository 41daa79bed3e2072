// The desktop program's frame with everything on (high quality): a game frame of a story level
// plus drawing it on an offscreen window (Mesa's software renderer when no GPU is there), at
// 1280 × 720 and 1920 × 1080. Per level it reports the median frame, the draw calls of a frame
// and the process's resident memory (RENDER_BENCH_GLES=1 draws on an OpenGL ES 3.0 context); BM_LevelLoad times opening the window and making the
// renderer (its textures) up to the first drawn frame of a level; BM_ModelFiles times reading
// every model file.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/Engine.h"
#include "engine/scene/AssetFolder.h"
#include "render/FigureModels.h"
#include "render/ModelFile.h"
#include "render/PropModels.h"

namespace {

constexpr int kFirstStoryLevel = 3, kLastStoryLevel = 22;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Window {
    engine::Engine engine;
    desktop::DesktopApp app;
    std::string error;

    static engine::EngineDesc Desc() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::EngineDesc desc;
        desc.fixedFrameTime = 0.0;
        return desc;
    }
    static desktop::Settings SettingsFor(int width, int height) {
        desktop::Settings settings = desktop::Settings::Defaults();
        settings.vsync = false;
        const char* quality = std::getenv("RENDER_BENCH_QUALITY");  // "high" unless told
        settings.quality = quality && *quality ? quality : "high";
        settings.windowWidth = width;
        settings.windowHeight = height;
        return settings;
    }
    static desktop::DesktopOptions Options() {
        desktop::DesktopOptions options;
        options.settingsFile = "/dev/null";
        const char* gles = std::getenv("RENDER_BENCH_GLES");  // "1": an OpenGL ES 3.0 context
        options.gles = gles && std::string(gles) == "1";
        return options;
    }
    Window(int width, int height) : engine(Desc()), app(engine, Options(), SettingsFor(width, height)) {
        game::RegisterBuildOrder(engine, engine::DefaultAssetFolder());
        error = app.Open();
    }
};

void DesktopFrame(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0)), width = static_cast<int>(state.range(1)),
              height = static_cast<int>(state.range(2));
    Window window(width, height);
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    window.engine.RequestLoad(scene);
    for (int i = 0; i < 60; ++i) window.app.StepFrame(1.0 / 60.0);  // past the intro's first second
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.app.StepFrame(1.0 / 60.0);
        glFinish();  // the frame's drawing done, not only submitted
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["draw_calls"] = window.app.drawCalls();
    state.counters["resident_MB"] = ResidentMegabytes();
    state.SetLabel("scene " + std::to_string(scene) + " at " + std::to_string(width) + "x" + std::to_string(height) +
                   (window.app.gles() ? " on GL ES" : " on GL"));
}

void LevelLoad(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Window window(1280, 720);
        if (!window.error.empty()) {
            state.SkipWithError(window.error.c_str());
            return;
        }
        window.engine.RequestLoad(scene);
        window.app.StepFrame(1.0 / 60.0);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("window, renderer and scene " + std::to_string(scene));
}

// Reading every model file the renderer reads when it starts (the figures', the props' and the
// pickups'), on the CPU: the share of a level's load the models take.
void ModelFiles(benchmark::State& state) {
    std::set<std::string> files;
    for (std::string_view role : desktop::FigureModels::kRoles) files.emplace(role);
    for (const desktop::PropModel& row : desktop::PropModelTable()) files.emplace(row.model);
    for (std::string_view pickup : desktop::kPickups) files.emplace(pickup);
    const std::filesystem::path folder = engine::DefaultAssetFolder() / "models";
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (const std::string& file : files) {
            desktop::ModelLoad load = desktop::ModelFile::Load((folder / (file + ".glb")).string());
            if (load.model) vertices += load.model->vertices().size();
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["vertices"] = static_cast<double>(vertices);
}

void StoryLevels(benchmark::internal::Benchmark* b, int width, int height) {
    for (int scene = kFirstStoryLevel; scene <= kLastStoryLevel; ++scene) b->Args({scene, width, height});
}

BENCHMARK(DesktopFrame)
    ->Apply([](auto* b) { StoryLevels(b, 1280, 720); })
    ->Apply([](auto* b) { StoryLevels(b, 1920, 1080); })
    ->Args({0, 1280, 720})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK(LevelLoad)->Arg(3)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ModelFiles)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
