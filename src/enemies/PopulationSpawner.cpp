/*
 * Checks the population each frame and looks at the clock only when there is room, so a spawn
 * needs both.
 */
#include "enemies/PopulationSpawner.h"

#include "engine/Time.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

void PopulationSpawner::Start() {
    Debug::Log("hi thre");
    if (Ref<Renderer> own = GetComponent<Renderer>()) own->SetEnabled(false);
    // Counting from here makes the first copy wait the full interval too.
    timetemp = static_cast<float>(Time::time());
}

void PopulationSpawner::Update() {
    if (PopulationFull()) return;
    SpawnWhenDue();
}

// Every active object with the tag counts, not only this spawner's copies.
bool PopulationSpawner::PopulationFull() const {
    return static_cast<int>(GameObject::FindGameObjectsWithTag(Objectman->tag()).size()) >= enemyCount;
}

void PopulationSpawner::SpawnWhenDue() {
    const float now = static_cast<float>(Time::time());
    // Time spent at the cap counts: with timetemp 10 and timeSpawn 5, room appearing at 30 is
    // filled at once.
    if (now <= timetemp + timeSpawn) return;
    timetemp = now;
    Instantiate(*Objectman, transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace game
