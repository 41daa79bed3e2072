#pragma once
// A helicopter's big fan: 25 degrees a frame about its vertical axis.
#include "engine/Engine.h"

namespace game {

class heliBigFanRotate : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<heliBigFanRotate>& r);
};

}  // namespace game
