#pragma once
// The population spawners' shared behaviour: keeps the number of scene objects carrying the tag of
// `Objectman` topped up to `enemyCount`, creating at most one copy per `timeSpawn` seconds at the
// spawner's own position.
#include "engine/Engine.h"

namespace game {

class PopulationSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Objectman;  // template; its tag is the one counted
    int enemyCount = 0;                         // population cap
    float timeSpawn = 0;                        // least seconds between two spawns
    float timetemp = 0;                         // game time of the last spawn (or of the start)

    void Start() override;
    void Update() override;

protected:
    template <class T>
    static void reflectShared(engine::Reflection<T>& r) {
        r.field("Objectman", &PopulationSpawner::Objectman);
        r.field("enemyCount", &PopulationSpawner::enemyCount);
        r.field("timeSpawn", &PopulationSpawner::timeSpawn);
        r.field("timetemp", &PopulationSpawner::timetemp);
    }

private:
    bool PopulationFull() const;
    void SpawnWhenDue();
};

}  // namespace game
