/*
 * Adds a type to the population spawners without changing their behaviour.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner8 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner8>& r) { reflectShared(r); }
};

}  // namespace game
