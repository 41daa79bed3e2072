#pragma once
// The helicopter's ray below (HeliRay.h): besides crashes it lands the helicopter on a pad tagged
// "heliPad", which is retagged "done" so that it counts once, and switches to sniper mode.
#include "hero/HeliRay.h"

namespace game {

class bottomRaycast : public HeliRay {
public:
    engine::Ref<engine::GameObject> sniper, sniperUI;
    engine::Ref<engine::GameObject> joy1, joy2;  // the flight joysticks
    engine::Ref<engine::GameObject> btn_heli;
    engine::Ref<engine::GameObject> directioncube;  // the landed heading

    bottomRaycast() : HeliRay(glm::vec3(0, -1, 0), 1.5f) {}
    engine::Sequence Dai_Fail();
    static void reflect(engine::Reflection<bottomRaycast>& r);

protected:
    void OnOtherHit(engine::GameObject& touched) override;
};

}  // namespace game
