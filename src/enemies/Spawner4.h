/*
 * Gives the shared population spawner another type, adding no behaviour.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner4 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner4>& r) { reflectShared(r); }
};

}  // namespace game
