#include "hero/VehicleRefs.h"

#include "engine/render/Camera.h"

namespace game {

using namespace engine;

void VehicleRefs::ShowHealth(bool on) const {
    Item(playerHealth, 0)->SetActive(on);
    Item(playerHealth, 1)->SetActive(on);
}

// The images of gas, back, handBrake, right and left, in that order.
void VehicleRefs::SetDrivingButtons(bool on) const {
    for (const Ref<Image>* button : {&gas, &back, &handBrake, &right, &left}) (*button)->SetEnabled(on);
}

void VehicleRefs::SetHeroCamera(bool on) const { mainCam->GetComponent<Camera>()->SetEnabled(on); }

}  // namespace game
