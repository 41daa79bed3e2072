/*
 * Registers a component that reflects no fields and overrides no engine callbacks.
 */
#include "combat/SparkStateToggle.h"

namespace game {

void SparkStateToggle::reflect(engine::Reflection<SparkStateToggle>&) {}
REGISTER_COMPONENT(SparkStateToggle)

}  // namespace game
