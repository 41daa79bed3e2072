#pragma once
// A helicopter's small fan: 30 degrees a frame about its x axis.
#include "engine/Engine.h"

namespace game {

class heliSmallFanRotate : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<heliSmallFanRotate>& r);
};

}  // namespace game
