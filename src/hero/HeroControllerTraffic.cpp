// HeroController's traffic sequences: nothing in the game starts them; a scene may, by name, with
// the parked vehicle to set moving.
#include "enemies/CharterScript.h"
#include "enemies/tyrerotate.h"
#include "enemies/tyrerotate1.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;

namespace {
constexpr double kTrafficDelay = 5.0;  // seconds
constexpr int kWheels = 4;             // the vehicle's first four children

template <class Wheel>
Sequence SetMoving(Ref<GameObject> vehicle) {
    co_await Wait(kTrafficDelay);
    vehicle->GetComponent<CharterScript>()->SetEnabled(true);
    for (int i = 0; i < kWheels; ++i) vehicle->transform().GetChild(i)->GetComponent<Wheel>()->SetEnabled(true);
}
}  // namespace

Sequence HeroController::TrafficOn(Ref<GameObject> contact) { return SetMoving<tyrerotate>(contact); }
Sequence HeroController::TrafficOn1(Ref<GameObject> contact) { return SetMoving<tyrerotate1>(contact); }

}  // namespace game
