#pragma once
// On the hero of a driving level: running into a car (a collider tagged "car") swaps the
// path-driving look-alike for its drivable twin, hands the view and the controls to the car and
// hides the hero.
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "hero/VehicleRefs.h"

namespace game {

class carPicker : public engine::Behaviour, public VehicleRefs {
public:
    inline static std::int32_t carTag = 0;  // the car in use, 1..5; 0 until a car is taken
    inline static engine::Ref<engine::GameObject> selectedCar;

    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    static void reflect(engine::Reflection<carPicker>& r);

private:
    void TakeCar(int n, const engine::Transform& at);
};

}  // namespace game
