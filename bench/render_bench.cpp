// The desktop program's frame with everything on (high quality): a game frame of a story level
// plus drawing it on an offscreen window (Mesa's software renderer when no GPU is there), at
// 1280 × 720 and 1920 × 1080. Per level it reports the median frame, the draw calls of a frame
// and the process's resident memory (RENDER_BENCH_GLES=1 draws on an OpenGL ES 3.0 context); BM_LevelLoad times opening the window and making the
// renderer (its textures) up to the first drawn frame of a level, BM_SceneChange a level's load and
// first frame in a running game, from the main menu. `cpu_ms` is the CPU time of
// the threads that make a frame (this one and the software renderer's) per frame: at 60 frames a second,
// 16.7 ms of it is one core. Before the benchmarks each story level runs once more in a fresh
// process of its own (`render_bench --level-run N`: a window, the level and 3 s of its frames)
// for that process's peak resident memory, printed as a table at the end (`--no-memory` skips it).
// BM_ModelFiles times reading every model file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "FreshProcessMemory.h"
#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/AssetFolder.h"
#include "render/FigureModels.h"
#include "render/ModelFile.h"
#include "render/PropModels.h"

namespace {

constexpr int kFirstStoryLevel = 3, kLastStoryLevel = 22;
constexpr double kMenuFadeOutSeconds = 0.2;  // the renderer's fade from the last scene's picture

// CPU time (s) of the threads that make frames: this one (the game and the GL calls) and the
// software renderer's own ("llvmpipe-N"); the music rendered ahead on other threads is left out.
double FrameThreadsCpuSeconds() {
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const std::string self = std::to_string(getpid());
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        if (task.path().filename() != self && name.rfind("llvmpipe", 0) != 0) continue;
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14) ticks += std::stod(field);  // utime, stime
        seconds += ticks / ticksPerSecond;
    }
    return seconds;
}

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
    const double cpuStart = FrameThreadsCpuSeconds();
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
    state.counters["cpu_ms"] = (FrameThreadsCpuSeconds() - cpuStart) * 1000.0 / frames.size();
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

// A level entered from the main menu in a running game, whose window, context and renderer are
// made once when it starts: the frame that shows the loading card and makes the scene, and the
// first frame that draws the level. The menu's last picture fading out between them (a fifth of
// a second of cheap frames) is not counted. Each time in a fresh window (a software renderer keeps
// the shader variants a window has used), the menu drawn for a while first.
void SceneChange(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    const auto timed = [](Window& window) {
        const auto start = std::chrono::steady_clock::now();
        window.app.StepFrame(1.0 / 60.0);
        glFinish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        Window window(1280, 720);
        if (!window.error.empty()) {
            state.SkipWithError(window.error.c_str());
            return;
        }
        window.engine.RequestLoad(0);
        for (int i = 0; i < 30; ++i) window.app.StepFrame(1.0 / 60.0);
        glFinish();
        window.engine.RequestLoad(scene);
        double seconds = timed(window);
        while (engine::Time::unscaledTime() < kMenuFadeOutSeconds) window.app.StepFrame(1.0 / 60.0);
        seconds += timed(window);
        state.SetIterationTime(seconds);
    }
    state.SetLabel("main menu to scene " + std::to_string(scene) + ", its first frame drawn");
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

// One level in a window for 3 s of frames, in this process (the fresh-process memory run).
void PlayLevel(int scene) {
    Window window(1280, 720);
    if (!window.error.empty()) {
        std::fprintf(stderr, "%s\n", window.error.c_str());
        std::exit(1);
    }
    window.engine.RequestLoad(scene);
    for (int i = 0; i < 180; ++i) window.app.StepFrame(1.0 / 60.0);
    glFinish();
}

BENCHMARK(DesktopFrame)
    ->Apply([](auto* b) { StoryLevels(b, 1280, 720); })
    ->Apply([](auto* b) { StoryLevels(b, 1920, 1080); })
    ->Args({0, 1280, 720})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK(LevelLoad)->Arg(3)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SceneChange)->Arg(3)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ModelFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--level-run") == 0) {
        PlayLevel(std::atoi(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    bool measureMemory = true;
    if (argc == 2 && std::strcmp(argv[1], "--no-memory") == 0) measureMemory = false, --argc;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::map<int, double> peaks;
    if (measureMemory)
        for (int scene = kFirstStoryLevel; scene <= kLastStoryLevel; ++scene) peaks[scene] = bench::PeakResidentMegabytes(scene);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (measureMemory) {
        std::printf("\npeak resident memory of a fresh process per level (window 1280x720, 3 s of frames; target <= 250 MB)\n");
        for (const auto& [scene, megabytes] : peaks) std::printf("scene %2d: %6.1f MB\n", scene, megabytes);
    }
    return 0;
}
