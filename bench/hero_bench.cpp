// One frame of a joystick level in play: the hero's rules and damage checks over its enemies,
// the enemies' chase on the navigation mesh, physics, animation and the joystick.
#include <string>

#include <benchmark/benchmark.h>

#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Joystick.h"
#include "enemies/EnemyController.h"
#include "enemies/WaveSpawner.h"
#include "level/GameDialogs.h"

using namespace engine;
using namespace game;

namespace {

void BM_JoystickLevelFrame(benchmark::State& state) {
    Simulation sim;
    RegisterBuildOrder(sim.engine());
    sim.AddScene(16, "Joystick16", SceneFromFile("assets/scenes/JoystickLevel.json"));
    sim.LoadScene(16);
    for (WaveSpawner* spawner : sim.scene().FindObjectsOfType<WaveSpawner>()) spawner->eneCount = 0;
    GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->OnTapped("play");
    const GameObject& guard = *sim.engine().templates().Find("JoystickEnemy");
    for (int i = 0; i < state.range(0); ++i) {
        const float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(state.range(0));
        Ref<GameObject> foe = Instantiate(guard, glm::vec3(12 * std::cos(angle), 0, 12 * std::sin(angle)), glm::quat(1, 0, 0, 0));
        foe->GetComponent<EnemyController>()->enemylifecount = 1000;  // they stay for the whole run
    }
    Joystick::SetStickSource([] { return glm::vec2(0.3f, 0.6f); });
    sim.Step(120);  // the enemies close in and attack
    for (auto _ : state) sim.Step();
    Joystick::SetStickSource({});
    state.SetLabel(std::to_string(state.range(0)) + " enemies");
}
BENCHMARK(BM_JoystickLevelFrame)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
