#pragma once
#include "enemies/WaveSpawner.h"

namespace game {

// Wave spawner over the spawn points tagged "CellMate".
class EnemySpawner : public WaveSpawner {
public:
    static void reflect(engine::Reflection<EnemySpawner>& r) { reflectShared(r); }

protected:
    const char* spawnPointTag() const override { return "CellMate"; }
};

}  // namespace game
