/*
 * A component type of its own over the shared spawning code.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner7 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner7>& r) { reflectShared(r); }
};

}  // namespace game
