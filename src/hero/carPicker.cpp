/*
 * Finds which car the hero ran into from the charterscript2 above the touched collider, then hands
 * over to that car's drivable twin. The number is kept in the static carTag, which carLeaver reads
 * to reverse the swap.
 */
#include "hero/carPicker.h"

#include "enemies/charterscript2.h"
#include "engine/ui/Radar.h"

namespace game {

using namespace engine;

void carPicker::OnControllerColliderHit(const ControllerColliderHit& hit) {
    if (!hit.gameObject().CompareTag("car")) return;
    GameObject& touched = hit.gameObject();
    ShowHealth(false);
    Ref<charterscript2> traffic = touched.GetComponentInParent<charterscript2>();
    if (!traffic) {
        Debug::LogWarning("carPicker: \"" + touched.name() + "\" has no charterscript2 in its parents; it cannot be taken");
        return;
    }
    // Stops the path-driving script before its car is replaced.
    if (traffic->enabled()) traffic->SetEnabled(false);
    btn_Character->SetActive(true);
    btn_Punch->SetActive(false);
    carTag = traffic->tag;
    if (IsCarNumber(carTag)) TakeCar(carTag, touched.transform());
}

void carPicker::TakeCar(int n, const Transform& at) {
    const Ref<GameObject>& car = Car(n);
    selectedCar = car;
    // The twin takes the pose of the touched collider while still hidden, so it appears already in
    // place.
    car->transform().SetPosition(at.position());
    car->transform().SetRotation(at.rotation());
    DummyCar(n)->SetActive(false);
    SetHeroCamera(false);
    carCam->SetActive(true);
    car->SetActive(true);
    joyStick->SetActive(false);
    carControlls->SetActive(true);
    SetDrivingButtons(true);
    // This is the hero's own object; carLeaver::LeaveCar switches it on again.
    gameObject().SetActive(false);
    car->GetComponent<Radar>()->SetEnabled(true);
}

void carPicker::reflect(Reflection<carPicker>& r) { ReflectVehicles(r); }
REGISTER_COMPONENT(carPicker)

}  // namespace game
