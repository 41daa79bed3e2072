// Engine core costs: a frame of many trivial components, starting and resuming timed sequences,
// and tag look-ups.
#include <benchmark/benchmark.h>

#include "engine/Simulation.h"

using namespace engine;

namespace {

// Does next to nothing per update, so the frame's time is mostly the engine's cost of reaching
// each component.
struct Counter : Behaviour {
    int n = 0;
    void Update() override { ++n; }
};
struct Spinner : Behaviour {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

void FrameOfTrivialComponents(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Simulation sim;
    sim.AddScene(0, "Bench", [&](Scene& s) {
        for (int i = 0; i < objects; ++i) {
            GameObject& o = s.CreateObject("o" + std::to_string(i));
            o.AddComponent<Counter>();
            o.AddComponent<Spinner>();
        }
    });
    sim.LoadScene(0);
    for (auto _ : state) sim.Step();
    // Two components per object: 1000 objects count as 2000 items a frame.
    state.SetItemsProcessed(state.iterations() * objects * 2);
}
BENCHMARK(FrameOfTrivialComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Waiter : Behaviour {
    int resumed = 0;
    Sequence Once() {
        co_await Wait(0);
        ++resumed;
    }
    // Registers the sequence under the name that StartSequence("Once") uses below.
    static void reflect(Reflection<Waiter>& r) { r.sequence("Once", &Waiter::Once); }
};

// Starts 10,000 sequences by name (each runs to its wait) and runs the frame that resumes them all.
void StartAndResumeSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Simulation sim;
    Waiter* waiter = nullptr;
    // The builder runs during LoadScene and sets waiter there, so the pointer must not be used
    // before the load.
    sim.AddScene(0, "Bench", [&](Scene& s) { waiter = &s.CreateObject("w").AddComponent<Waiter>(); });
    sim.LoadScene(0);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) waiter->StartSequence("Once");
        sim.Step();
    }
    // Keeps the count of resumed sequences observable, so the work behind it is not optimised
    // away.
    benchmark::DoNotOptimize(waiter->resumed);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(StartAndResumeSequences)->Arg(10000)->Unit(benchmark::kMillisecond);

void TagLookup(benchmark::State& state) {
    Simulation sim;
    sim.AddScene(0, "Bench", [](Scene& s) {
        for (int i = 0; i < 5000; ++i) {
            GameObject& o = s.CreateObject("o" + std::to_string(i));
            // Of the 5000 objects, 20 are "Enemy" (0, 250, up to 4750), 1660 are "Wall" and 3320
            // "Untagged". Multiples of 750 would fit both rules and become "Enemy", because that
            // test comes first.
            o.SetTag(i % 250 == 0 ? "Enemy" : (i % 3 == 0 ? "Wall" : "Untagged"));
        }
    });
    sim.LoadScene(0);
    for (auto _ : state) {
        auto found = GameObject::FindGameObjectsWithTag("Enemy");
        benchmark::DoNotOptimize(found.data());
        // Must agree with the tagging rule above: changing the object count or the 250 changes the
        // expected 20.
        if (found.size() != 20) state.SkipWithError("expected 20 objects");
    }
}
BENCHMARK(TagLookup)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
