// Frame cost of the animation and tween steps: figures posed by state machines and clip players,
// and objects moved by tweens, stepped headless.
#include <benchmark/benchmark.h>

#include "engine/Simulation.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/SoundSynth.h"

using namespace engine;

namespace {

// The local controller is moved into the library and the reference returned is the library's own,
// so it stays good after this function ends.
const AnimationController& MakeController() {
    AnimationController c;
    c.name = "bench-figure";
    c.clips = {{"run", 0.8f, true}, {"punch", 0.6f, false}};
    AnimatorStateDesc run;
    run.name = "Run";
    run.loop = true;
    c.states = {run};
    return AssetLibrary::Get().Add(std::move(c));
}

// Added once: replacing an asset in the library would free the one that live references hold.
const AnimationController& Controller() {
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count. The static makes the first call add the asset and the later ones reuse it.
    static const AnimationController& c = MakeController();
    return c;
}

// Builds a root with one child per name in kPartNames, then gives the root either an Animator or
// an Animation playing "run". Both kinds use the one shared controller.
void AddFigure(Scene& s, int i, bool machine) {
    GameObject& root = s.CreateObject("Figure" + std::to_string(i));
    for (const char* part : FigurePose::kPartNames) s.CreateObject(part, &root.transform());
    if (machine) {
        root.AddComponent<Animator>().controller = &Controller();
    } else {
        auto& a = root.AddComponent<Animation>();
        a.controller = &Controller();
        a.clip = "run";
    }
}

void BM_PosedFigures(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Simulation sim;
    sim.AddScene(0, "Bench", [n](Scene& s) {
        // Even indices get the state machine: 25 figures make 13 machines and 12 clip players, 100
        // make 50 of each.
        for (int i = 0; i < n; ++i) AddFigure(s, i, i % 2 == 0);
    });
    sim.LoadScene(0);
    for (auto _ : state) sim.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PosedFigures)->Arg(25)->Arg(100);

void BM_Tweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Simulation sim;
    sim.AddScene(0, "Bench", [n](Scene& s) {
        for (int i = 0; i < n; ++i) s.CreateObject("Popup" + std::to_string(i));
    });
    sim.LoadScene(0);
    TweenDesc loop;
    loop.ease = Ease::SineInOut;
    loop.loop = Loop::PingPong;
    // The objects exist only once the scene is loaded, so the tweens start here. They loop, which
    // keeps the timed frames busy however many are run.
    for (auto& o : sim.scene().objects()) Tweens::MoveAxis(*o, Axis::Y, 10, 2.0, loop);
    for (auto _ : state) sim.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Tweens)->Arg(100);

void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view name : SoundSynth::Names()) benchmark::DoNotOptimize(SoundSynth::Make(name));
}
BENCHMARK(BM_SynthesiseAllSounds);

}  // namespace

BENCHMARK_MAIN();
