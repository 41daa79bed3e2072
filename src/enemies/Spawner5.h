/*
 * A separate component type that reflects only the shared spawner's fields.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner5 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner5>& r) { reflectShared(r); }
};

}  // namespace game
