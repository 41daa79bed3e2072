#pragma once
// Reveals the keys as the roster's kill count and tool counters rise.
#include "engine/Engine.h"

namespace game {

class KeyItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> key, redspotlight, cash, key2;

    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<KeyItem>& r);
};

}  // namespace game
