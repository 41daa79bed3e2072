/*
 * Names one more population spawner type; the base does the work.
 */
#pragma once
#include "enemies/PopulationSpawner.h"

namespace game {

class Spawner6 : public PopulationSpawner {
public:
    static void reflect(engine::Reflection<Spawner6>& r) { reflectShared(r); }
};

}  // namespace game
