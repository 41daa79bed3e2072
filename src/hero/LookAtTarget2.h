#pragma once
// Turns its object towards `target`, easing each frame after all other components.
#include "engine/Engine.h"

namespace game {

class LookAtTarget2 : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 8;  // fraction of the remaining turn per second

    void LateUpdate() override;

    static void reflect(engine::Reflection<LookAtTarget2>& r);
};

}  // namespace game
