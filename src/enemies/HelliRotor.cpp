/*
 * Leaves the turning to Spin, handing it the transform, the rotor entry and this object's rate
 * each frame.
 */
#include "enemies/HelliRotor.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void HelliRotor::Update() { Spin(transform(), spin::rotor, rotationsPerMinute); }

void HelliRotor::reflect(Reflection<HelliRotor>& r) {
    r.field("rotationsPerMinute", &HelliRotor::rotationsPerMinute);
}
REGISTER_COMPONENT(HelliRotor)

}  // namespace game
