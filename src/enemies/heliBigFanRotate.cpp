/*
 * Turns its object by the shared heliBigFan rate on every Update, with nothing to configure.
 */
#include "enemies/heliBigFanRotate.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void heliBigFanRotate::Update() { Spin(transform(), spin::heliBigFan); }

void heliBigFanRotate::reflect(Reflection<heliBigFanRotate>&) {}
REGISTER_COMPONENT(heliBigFanRotate)

}  // namespace game
