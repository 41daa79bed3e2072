#include "engine/ui/Focusable.h"

#include "LiveList.h"

namespace engine {

void Focusable::OnEnable() { LiveList<Focusable>::Join(this); }
void Focusable::OnDisable() { LiveList<Focusable>::Leave(this); }

void Focusable::reflect(Reflection<Focusable>&) {}
REGISTER_COMPONENT(Focusable)

}  // namespace engine
