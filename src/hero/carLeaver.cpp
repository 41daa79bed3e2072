/*
 * Undoes what carPicker::TakeCar set up, working from the static carPicker::carTag that it left
 * behind. The button first restores the on-foot display, then LeaveCar swaps the drivable car for
 * its parked look-alike and brings back the hero.
 */
#include "hero/carLeaver.h"

#include "enemies/tyrerotate.h"
#include "hero/carPicker.h"

namespace game {

using namespace engine;

void carLeaver::btn_Transformar() {
    ShowHealth(true);
    btn_Punch->SetActive(true);
    for (std::size_t i = 0; i < 5; ++i) Item(playerLife, i)->SetActive(false);
    btn_Character->SetActive(false);
    // LeaveCar indexes its tables with n - 1, so the 0 that stands before a car is taken must not
    // get through.
    if (IsCarNumber(carPicker::carTag)) LeaveCar(carPicker::carTag);
}

void carLeaver::LeaveCar(int n) {
    const Ref<GameObject>& car = Car(n);
    const Ref<GameObject>& dummy = DummyCar(n);
    // The hero moves first, because the look-alike's height below is measured from the hero's new
    // one.
    player->transform().SetPosition(Spot(n)->transform().position());
    const glm::vec3 carAt = car->transform().position();
    const float lift = kParkedLift[static_cast<std::size_t>(n - 1)];
    // x and z come from the car, the height from the hero: with the hero at 2.0, car 4 is parked
    // at 2.797 and car 5 at 1.817.
    dummy->transform().SetPosition({carAt.x, player->transform().position().y + lift, carAt.z});
    dummy->transform().SetRotation(car->transform().rotation());
    car->SetActive(false);
    SetHeroCamera(true);
    GameObject::FindWithTag("MainCamera")->SendMessageUpwards("SetTar");
    carCam->SetActive(false);
    // Children 1 to 4 must be the wheels, each with a tyrerotate; child 0 is passed over.
    for (int wheel = 1; wheel <= 4; ++wheel) dummy->transform().GetChild(wheel)->GetComponent<tyrerotate>()->SetEnabled(false);
    dummy->SetActive(true);
    joyStick->SetActive(true);
    carControlls->SetActive(false);
    SetDrivingButtons(false);
    player->SetActive(true);
}

// The array is temporary, but it holds addresses of the fields, so the returned reference stays
// valid as long as this component. n must be 1 to 5.
const Ref<GameObject>& carLeaver::Spot(int n) const {
    return *std::array{&playerCube1, &playerCube2, &playerCube3, &playerCube4, &playerCube5}[static_cast<std::size_t>(n - 1)];
}

void carLeaver::reflect(Reflection<carLeaver>& r) {
    ReflectVehicles(r);
    r.field("player", &carLeaver::player);
    r.field("playerCube1", &carLeaver::playerCube1);
    r.field("playerCube2", &carLeaver::playerCube2);
    r.field("playerCube3", &carLeaver::playerCube3);
    r.field("playerCube4", &carLeaver::playerCube4);
    r.field("playerCube5", &carLeaver::playerCube5);
    r.method("btn_Transformar", &carLeaver::btn_Transformar);
}
REGISTER_COMPONENT(carLeaver)

}  // namespace game
