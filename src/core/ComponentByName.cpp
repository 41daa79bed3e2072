/*
 * Looks up an object's behaviours by class name at run time, on the object itself or up its parent
 * chain, and switches them on or off.
 */
#include "core/ComponentByName.h"

#include <string>

#include "engine/Transform.h"

namespace game {

using namespace engine;

Ref<Behaviour> FindBehaviour(const GameObject& object, std::string_view className) {
    for (auto& c : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && className == b->className()) return b;
    return {};
}

Ref<Behaviour> FindBehaviourInParent(const GameObject& object, std::string_view className) {
    // The walk starts at the object itself, so its own match beats any ancestor's.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto found = FindBehaviour(t->gameObject(), className)) return found;
    return {};
}

void SetBehaviourEnabled(const GameObject& object, std::string_view className, bool on) {
    Ref<Behaviour> found = FindBehaviour(object, className);
    // A string_view need not be null-terminated, hence the std::string copy.
    if (!found) ThrowMissingReference(std::string(className).c_str());
    found->SetEnabled(on);
}

}  // namespace game
