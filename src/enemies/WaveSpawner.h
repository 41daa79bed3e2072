#pragma once
// The wave spawners' shared behaviour: once switched on, creates `eneCount` enemies one after
// another at the scene's spawn points, avoiding the point the hero stands near. Each member of the
// family names the tag of its spawn points.
#include <vector>

#include "engine/Engine.h"

namespace game {

class WaveSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Player;              // the hero; may be empty
    std::vector<engine::Ref<engine::GameObject>> enemies;  // templates, one drawn per spawn
    int eneCount = 0;                                    // enemies still to create
    int startWait = 0;                                   // seconds before the first spawn
    float spawnWait = 0;                                 // first wait after each spawn
    int waveWait = 0;                                    // second wait after each spawn
    bool randomSpawnPositions = false;

    engine::Ref<engine::GameObject> enemyParent;         // "Enemies", made at load
    std::vector<engine::Ref<engine::GameObject>> spawnObjects;
    int currentSpawnPosition = 0;

    // Distance from the hero under which the due spawn point is skipped.
    static constexpr float kHeroClearance = 5.0f;

    void Awake() override;
    void Start() override;

    // Starts another wave of `count` from its beginning; runs beside a wave still running.
    void reSpawnEnemies(int count);
    engine::Sequence SpawnWaves();

    // The spawn point used for the due index (the neighbour when the hero is near it).
    int ChooseSpawnPoint() const;

protected:
    virtual const char* spawnPointTag() const = 0;

    template <class T>
    static void reflectShared(engine::Reflection<T>& r) {
        r.field("Player", &WaveSpawner::Player);
        r.field("enemies", &WaveSpawner::enemies);
        r.field("eneCount", &WaveSpawner::eneCount);
        r.field("startWait", &WaveSpawner::startWait);
        r.field("spawnWait", &WaveSpawner::spawnWait);
        r.field("waveWait", &WaveSpawner::waveWait);
        r.field("randomSpawnPositions", &WaveSpawner::randomSpawnPositions);
        r.field("currentSpawnPosition", &WaveSpawner::currentSpawnPosition);
        r.method("reSpawnEnemies", &WaveSpawner::reSpawnEnemies);
        r.sequence("SpawnWaves", &WaveSpawner::SpawnWaves);
    }

private:
    bool SpawnOne();
};

}  // namespace game
