#include "enemies/WaveSpawner.h"

#include <glm/geometric.hpp>

#include "engine/Random.h"

namespace game {

using namespace engine;

void WaveSpawner::Awake() {
    // Exists from the level's load, whether or not the spawner is ever switched on.
    enemyParent = &gameObject().scene()->CreateObject("Enemies");
    spawnObjects = GameObject::FindGameObjectsWithTag(spawnPointTag());
}

void WaveSpawner::Start() {
    currentSpawnPosition = 0;
    StartSequence("SpawnWaves");
}

void WaveSpawner::reSpawnEnemies(int count) {
    eneCount = count;
    StartSequence("SpawnWaves");
}

Sequence WaveSpawner::SpawnWaves() {
    co_await Wait(startWait);
    while (eneCount > 0) {
        if (!SpawnOne()) co_return;
        if (randomSpawnPositions)  // the last point is never drawn
            currentSpawnPosition = Random::Range(0, static_cast<int>(spawnObjects.size()) - 1);
        co_await Wait(spawnWait);
        if (!randomSpawnPositions)
            currentSpawnPosition = (currentSpawnPosition + 1) % static_cast<int>(spawnObjects.size());
        eneCount -= 1;
        co_await Wait(waveWait);
    }
}

int WaveSpawner::ChooseSpawnPoint() const {
    const int count = static_cast<int>(spawnObjects.size());
    const int due = currentSpawnPosition;
    if (Player && glm::distance(spawnObjects.at(due)->transform().position(), Player->transform().position()) > kHeroClearance)
        return due;
    if (count == 1) return due;  // no neighbour to move to: use the only point
    return due == count - 1 ? due - 1 : due + 1;
}

// Creates one enemy; false when there is nothing to create it from or nowhere to put it.
bool WaveSpawner::SpawnOne() {
    if (enemies.empty() || spawnObjects.empty()) return false;
    if (currentSpawnPosition < 0 || currentSpawnPosition >= static_cast<int>(spawnObjects.size())) return false;
    const auto& kind = enemies[Random::Range(0, static_cast<int>(enemies.size()))];
    Transform& point = spawnObjects[ChooseSpawnPoint()]->transform();
    Ref<GameObject> enemy = Instantiate(*kind, point.position(), point.rotation());
    enemy->transform().SetParent(&enemyParent->transform());
    return true;
}

}  // namespace game
