#pragma once
// Reveals the pickups of scenes 3 to 9 as the roster's kill count and tool counters rise.
#include "engine/Engine.h"

namespace game {

class Items : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rod, redspotlight, cashbox, key, hammerbtn, hammeruse, rod2, key2;

    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<Items>& r);
};

}  // namespace game
