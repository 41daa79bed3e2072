/*
 * Registers a component that reflects no fields, methods or sequences.
 */
#include "enemies/heliControll.h"

namespace game {

void heliControll::reflect(engine::Reflection<heliControll>&) {}
REGISTER_COMPONENT(heliControll)

}  // namespace game
