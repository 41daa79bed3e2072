#include "engine/ui/KeyTap.h"

#include "LiveList.h"

namespace engine {

void KeyTap::OnEnable() { LiveList<KeyTap>::Join(this); }
void KeyTap::OnDisable() { LiveList<KeyTap>::Leave(this); }

void KeyTap::reflect(Reflection<KeyTap>& r) { r.field("key", &KeyTap::key); }
REGISTER_COMPONENT(KeyTap)

}  // namespace engine
