/*
 * Schedules the removal once, from Start; reflect exposes no field to change the delay.
 */
#include "combat/destroy.h"

namespace game {

void destroy::Start() { engine::Destroy(gameObject(), 0.4); }

void destroy::reflect(engine::Reflection<destroy>&) {}
REGISTER_COMPONENT(destroy)

}  // namespace game
