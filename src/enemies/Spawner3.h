/*
 * A distinct component type whose behaviour and fields are all inherited.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner3 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner3>& r) { reflectShared(r); }
};

}  // namespace game
