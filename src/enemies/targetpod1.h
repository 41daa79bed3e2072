#pragma once
// A turret that keeps facing its target chosen by the class-wide `targetCounter` (1 to 3);
// nothing changes the counter from 1, so it faces `target1`.
#include "engine/Engine.h"

namespace game {

class targetpod1 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target1, target2, target3, target4;

    inline static int targetCounter = 1;

    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<targetpod1>& r);
};

}  // namespace game
