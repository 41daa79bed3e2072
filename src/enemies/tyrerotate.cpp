/*
 * Turns its wheel by the shared tyre rate on every Update.
 */
#include "enemies/tyrerotate.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void tyrerotate::Update() { Spin(transform(), spin::tyre); }

void tyrerotate::reflect(Reflection<tyrerotate>&) {}
REGISTER_COMPONENT(tyrerotate)

}  // namespace game
