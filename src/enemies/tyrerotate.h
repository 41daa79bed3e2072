#pragma once
// A car wheel: 2 degrees a frame about its z axis; switched off on a parked car.
#include "engine/Engine.h"

namespace game {

class tyrerotate : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<tyrerotate>& r);
};

}  // namespace game
