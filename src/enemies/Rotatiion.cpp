/*
 * Turns its object every frame; a 0.02 s frame gives 0.36 degrees.
 */
#include "enemies/Rotatiion.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void Rotatiion::Update() { Spin(transform(), spin::slowTurn); }

void Rotatiion::reflect(Reflection<Rotatiion>&) {}
REGISTER_COMPONENT(Rotatiion)

}  // namespace game
