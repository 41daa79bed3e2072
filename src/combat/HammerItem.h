#pragma once
// Reveals the hammer and its button as the roster's kill count rises; in scene 11 it wakes the
// cellmate of slot 5 once that slot is first hit.
#include "engine/Engine.h"

namespace game {

class HammerItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hammer, hammerbutton, redspotlight, hammeruse;
    engine::Ref<engine::GameObject> cellmate;  // carries `attacking5`

    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<HammerItem>& r);
};

}  // namespace game
