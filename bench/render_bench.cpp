// The desktop program's frame: a game frame of a scene plus drawing it at 1280 × 720 on an
// offscreen window (Mesa's software renderer when no GPU is there).
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/Engine.h"
#include "engine/scene/AssetFolder.h"

namespace {

void DesktopFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::EngineDesc desc;
    desc.fixedFrameTime = 0.0;
    engine::Engine engine(std::move(desc));
    game::RegisterBuildOrder(engine, engine::DefaultAssetFolder());
    desktop::DesktopOptions options;
    options.settingsFile = "/dev/null";
    desktop::Settings settings = desktop::Settings::Defaults();
    settings.vsync = false;
    desktop::DesktopApp app(engine, std::move(options), settings);
    if (auto error = app.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.RequestLoad(static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) app.StepFrame(1.0 / 60.0);  // past the intro's first frames
    // Frames go out back to back as in the program; the buffer swap keeps the pipeline at most a
    // frame deep, so the mean is the cost of a frame.
    for (auto _ : state) app.StepFrame(1.0 / 60.0);
    glFinish();
    state.SetLabel("scene " + std::to_string(state.range(0)) + " at 1280x720");
}
BENCHMARK(DesktopFrame)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
