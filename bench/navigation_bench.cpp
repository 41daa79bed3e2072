// Navigation costs: building a level's mesh, and a frame of agents that get a new destination
// every frame (enemies chasing the hero).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Simulation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A 60 m x 60 m floor with 200 wall boxes strewn over it, the same every run.
void BuildLevel(Scene& s) {
    GameObject& floor = s.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {60, 1, 60};
    std::uint32_t seed = 7;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 200; ++i) {
        GameObject& wall = s.CreateObject("Wall");
        wall.transform().SetPosition({next(-28, 28), 1.5f, next(-28, 28)});
        wall.transform().SetEulerAngles({0, next(0, 180), 0});
        wall.AddComponent<BoxCollider>().size = {next(1, 6), 3, 0.4f};
    }
}

void BM_NavMeshBuild60x60With200Walls(benchmark::State& state) {
    Simulation sim;
    sim.AddScene(0, "Level", BuildLevel);
    sim.LoadScene(0);
    Navigation& nav = *Navigation::Find();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build(sim.scene()));
    if (!nav.isBuilt()) state.SkipWithError("the mesh was not built");
}
BENCHMARK(BM_NavMeshBuild60x60With200Walls)->Unit(benchmark::kMillisecond);

void BM_AgentsRetargetEveryFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Simulation sim;
    std::vector<Ref<NavMeshAgent>> agents;
    sim.AddScene(0, "Level", [&](Scene& s) {
        BuildLevel(s);
        for (int i = 0; i < count; ++i) {
            GameObject& enemy = s.CreateObject("Enemy");
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            enemy.transform().SetPosition({20 * std::cos(angle), 0, 20 * std::sin(angle)});
            agents.push_back(&enemy.AddComponent<NavMeshAgent>());
            agents.back()->stoppingDistance = 1.5f;
        }
    });
    sim.LoadScene(0);
    float t = 0;
    for (auto _ : state) {
        // The hero walks a circle at about 3 m/s; every enemy is sent after it each frame.
        t += 1.0f / 60.0f;
        const glm::vec3 hero(8 * std::cos(t * 0.4f), 0, 8 * std::sin(t * 0.4f));
        for (auto& agent : agents) agent->SetDestination(hero);
        sim.Step();
    }
}
BENCHMARK(BM_AgentsRetargetEveryFrame)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same frame with no navigation work, to read the engine's own share off the figure above.
void BM_EmptyFrameOfTheSameLevel(benchmark::State& state) {
    Simulation sim;
    sim.AddScene(0, "Level", BuildLevel);
    sim.LoadScene(0);
    for (auto _ : state) sim.Step();
}
BENCHMARK(BM_EmptyFrameOfTheSameLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
