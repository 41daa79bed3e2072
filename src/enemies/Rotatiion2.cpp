/*
 * Turns its object every frame; a 0.02 s frame gives 2.4 degrees.
 */
#include "enemies/Rotatiion2.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void Rotatiion2::Update() { Spin(transform(), spin::fastTurn); }

void Rotatiion2::reflect(Reflection<Rotatiion2>&) {}
REGISTER_COMPONENT(Rotatiion2)

}  // namespace game
