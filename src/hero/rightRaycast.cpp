/*
 * Registers the right ray with the fields reflectRay supplies.
 */
#include "hero/rightRaycast.h"

namespace game {

void rightRaycast::reflect(engine::Reflection<rightRaycast>& r) { reflectRay(r); }
REGISTER_COMPONENT(rightRaycast)

}  // namespace game
