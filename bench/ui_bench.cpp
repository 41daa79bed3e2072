// Engine UI costs per frame: a level-sized scene with a joystick, a page menu and buttons, with the
// pointer idle and with a drag under way.
#include <benchmark/benchmark.h>

#include "engine/Simulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PageMenu.h"
#include "engine/ui/ScreenRect.h"

using namespace engine;

namespace {

// Registers the scene at index 0 and loads it at once, so a benchmark can step straight away. The
// count covers only the bare objects; 20 buttons, the stick and the page menu come on top, so 500
// makes 522.
void LevelScene(Simulation& sim, int objects) {
    sim.AddScene(0, "Bench", [objects](Scene& s) {
        for (int i = 0; i < objects; ++i) s.CreateObject("o" + std::to_string(i));
        for (int i = 0; i < 20; ++i) {
            GameObject& b = s.CreateObject("button" + std::to_string(i));
            b.AddComponent<ScreenRect>().position = {float(i * 10), 0};
            b.AddComponent<Button>();
        }
        GameObject& stick = s.CreateObject("Move_Turn_Joystick");
        ScreenRect& r = stick.AddComponent<ScreenRect>();
        r.anchor = {0, 0};
        r.position = {150, 150};
        r.size = {200, 200};
        stick.AddComponent<Joystick>();
        s.CreateObject("Pages").AddComponent<PageMenu>();
    });
    sim.LoadScene(0);
}

// The run with 0 leaves just the controls, so its time against the run with 500 shows what bare
// objects add to a frame.
void FrameWithIdlePointer(benchmark::State& state) {
    Simulation sim;
    LevelScene(sim, static_cast<int>(state.range(0)));
    for (auto _ : state) sim.Step();
}
BENCHMARK(FrameWithIdlePointer)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

void FrameWithJoystickDrag(benchmark::State& state) {
    Simulation sim;
    LevelScene(sim, static_cast<int>(state.range(0)));
    int subscribers = 0;
    Joystick::SubscribeMove([&](const MovingJoystick&) { ++subscribers; });
    // Pressed 30 off the stick's position (150, 150) in y and not released in the loop, so the
    // pointer stays down through the timed frames.
    sim.PointerDown({150, 180});
    for (auto _ : state) sim.Step();
}
BENCHMARK(FrameWithJoystickDrag)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
