/*
 * Finds which of the whitespace-separated key names in `key` went down, the first listed winning
 * and unknown names being skipped; while enabled, the component is in the live list.
 */
#include "engine/ui/KeyTap.h"

#include <sstream>

#include "LiveList.h"

namespace engine {

std::optional<KeyCode> KeyTap::KeyDownNow(const InputState& input) const {
    std::istringstream names(key);
    for (std::string name; names >> name;)
        if (auto code = KeyFromName(name); code && input.keyDown(*code)) return code;
    return std::nullopt;
}

void KeyTap::OnEnable() { LiveList<KeyTap>::Join(this); }
void KeyTap::OnDisable() { LiveList<KeyTap>::Leave(this); }

void KeyTap::reflect(Reflection<KeyTap>& r) { r.field("key", &KeyTap::key); }
REGISTER_COMPONENT(KeyTap)

}  // namespace engine
