/*
 * Registers a component without reflected fields; FocusNavigator looks for it on objects.
 */
#include "engine/ui/Focusable.h"

namespace engine {

void Focusable::reflect(Reflection<Focusable>&) {}
REGISTER_COMPONENT(Focusable)

}  // namespace engine
