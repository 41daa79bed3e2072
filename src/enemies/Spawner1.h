/*
 * Gives the shared population spawner a component type of its own.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner1 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner1>& r) { reflectShared(r); }
};

}  // namespace game
