/*
 * Turns its wheel by the same shared tyre rate that tyrerotate uses.
 */
#include "enemies/tyrerotate1.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void tyrerotate1::Update() { Spin(transform(), spin::tyre); }

void tyrerotate1::reflect(Reflection<tyrerotate1>&) {}
REGISTER_COMPONENT(tyrerotate1)

}  // namespace game
