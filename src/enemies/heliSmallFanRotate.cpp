/*
 * Turns its object by the shared heliSmallFan rate on every Update; it reflects no fields.
 */
#include "enemies/heliSmallFanRotate.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void heliSmallFanRotate::Update() { Spin(transform(), spin::heliSmallFan); }

void heliSmallFanRotate::reflect(Reflection<heliSmallFanRotate>&) {}
REGISTER_COMPONENT(heliSmallFanRotate)

}  // namespace game
