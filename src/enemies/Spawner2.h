/*
 * Makes the shared population spawner available as a separate component type.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner2 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner2>& r) { reflectShared(r); }
};

}  // namespace game
