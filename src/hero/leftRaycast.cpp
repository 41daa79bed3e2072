/*
 * Registers the left ray with the fields reflectRay supplies.
 */
#include "hero/leftRaycast.h"

namespace game {

void leftRaycast::reflect(engine::Reflection<leftRaycast>& r) { reflectRay(r); }
REGISTER_COMPONENT(leftRaycast)

}  // namespace game
