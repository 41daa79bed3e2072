#pragma once
// A car wheel of the second traffic set: 2 degrees a frame about its z axis.
#include "engine/Engine.h"

namespace game {

class tyrerotate1 : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<tyrerotate1>& r);
};

}  // namespace game
