#pragma once
#include "enemies/WaveSpawner.h"

namespace game {

// Wave spawner over the spawn points tagged "PolicePos".
class EnemySpawner2 : public WaveSpawner {
public:
    static void reflect(engine::Reflection<EnemySpawner2>& r) { reflectShared(r); }

protected:
    const char* spawnPointTag() const override { return "PolicePos"; }
};

}  // namespace game
