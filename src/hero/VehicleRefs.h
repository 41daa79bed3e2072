#pragma once
// The scene references that the car taker (carPicker) and the car leaver (carLeaver) share: the
// five pairs of drivable car and look-alike, the cameras, the driving panel and the hero's controls.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace game {

struct VehicleRefs {
    engine::Ref<engine::GameObject> car1, car2, car3, car4, car5;  // drivable
    engine::Ref<engine::GameObject> dummyCar1, dummyCar2, dummyCar3, dummyCar4, dummyCar5;  // look-alikes
    engine::Ref<engine::GameObject> carCam;   // the driving camera
    engine::Ref<engine::GameObject> mainCam;  // its camera shows the hero
    engine::Ref<engine::GameObject> carControlls;
    engine::Ref<engine::Image> gas, back, left, right, handBrake;
    engine::Ref<engine::GameObject> joyStick;
    engine::Ref<engine::GameObject> btn_Character;  // leaves the car
    engine::Ref<engine::GameObject> btn_Punch;
    engine::Ref<engine::GameObject> btn_Sniper;
    std::vector<engine::Ref<engine::GameObject>> playerHealth;  // 0 and 1: the health display
    std::vector<engine::Ref<engine::GameObject>> playerLife;    // 0 .. 4: life markers

    static constexpr int kCars = 5;

    // Car number 1..5 (asserted by the callers' range checks).
    const engine::Ref<engine::GameObject>& Car(int n) const { return *std::array{&car1, &car2, &car3, &car4, &car5}[n - 1]; }
    const engine::Ref<engine::GameObject>& DummyCar(int n) const {
        return *std::array{&dummyCar1, &dummyCar2, &dummyCar3, &dummyCar4, &dummyCar5}[n - 1];
    }
    static bool IsCarNumber(int n) { return n >= 1 && n <= kCars; }

    // Item i of a list, empty (so that using it is a missing reference) when the list is shorter.
    static engine::Ref<engine::GameObject> Item(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i) {
        return i < list.size() ? list[i] : engine::Ref<engine::GameObject>{};
    }
    void ShowHealth(bool on) const;
    void SetDrivingButtons(bool on) const;
    void SetHeroCamera(bool on) const;

    template <class T>
    static void ReflectVehicles(engine::Reflection<T>& r);
};

template <class T>
void VehicleRefs::ReflectVehicles(engine::Reflection<T>& r) {
    r.field("car1", &VehicleRefs::car1);
    r.field("car2", &VehicleRefs::car2);
    r.field("car3", &VehicleRefs::car3);
    r.field("car4", &VehicleRefs::car4);
    r.field("car5", &VehicleRefs::car5);
    r.field("dummyCar1", &VehicleRefs::dummyCar1);
    r.field("dummyCar2", &VehicleRefs::dummyCar2);
    r.field("dummyCar3", &VehicleRefs::dummyCar3);
    r.field("dummyCar4", &VehicleRefs::dummyCar4);
    r.field("dummyCar5", &VehicleRefs::dummyCar5);
    r.field("carCam", &VehicleRefs::carCam);
    r.field("mainCam", &VehicleRefs::mainCam);
    r.field("carControlls", &VehicleRefs::carControlls);
    r.field("gas", &VehicleRefs::gas);
    r.field("back", &VehicleRefs::back);
    r.field("left", &VehicleRefs::left);
    r.field("right", &VehicleRefs::right);
    r.field("handBrake", &VehicleRefs::handBrake);
    r.field("joyStick", &VehicleRefs::joyStick);
    r.field("btn_Character", &VehicleRefs::btn_Character);
    r.field("btn_Punch", &VehicleRefs::btn_Punch);
    r.field("btn_Sniper", &VehicleRefs::btn_Sniper);
    r.field("playerHealth", &VehicleRefs::playerHealth);
    r.field("playerLife", &VehicleRefs::playerLife);
}

}  // namespace game
