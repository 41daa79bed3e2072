/*
 * A population spawner type that differs from the base only by name.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner9 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner9>& r) { reflectShared(r); }
};

}  // namespace game
