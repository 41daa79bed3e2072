#pragma once
// The leave-car button: puts the hero back beside the car in use, parks its look-alike where the
// drivable car stood (wheels still) and gives the view and the controls back to the hero.
#include <array>

#include "engine/Engine.h"
#include "hero/VehicleRefs.h"

namespace game {

class carLeaver : public engine::Behaviour, public VehicleRefs {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerCube1, playerCube2, playerCube3, playerCube4, playerCube5;  // spot beside car N

    // Height of the parked look-alike N above the hero's.
    static constexpr std::array<float, kCars> kParkedLift = {0.0f, 0.0f, 0.6f, 0.797f, -0.183f};

    void btn_Transformar();
    // The spot beside drivable car N (1..5).
    const engine::Ref<engine::GameObject>& Spot(int n) const;

    static void reflect(engine::Reflection<carLeaver>& r);

private:
    void LeaveCar(int n);
};

}  // namespace game
