#pragma once
// Components reached by their class name: the path walkers and the joystick hero's event handler
// live in other parts of the game, which the roster levels only switch on and off.
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

// The first switchable component of the named class on `object`, or empty.
engine::Ref<engine::Behaviour> FindBehaviour(const engine::GameObject& object, std::string_view className);
// The same on `object` or its nearest ancestor that carries one.
engine::Ref<engine::Behaviour> FindBehaviourInParent(const engine::GameObject& object, std::string_view className);
// Switches the named component on `object` on or off; a missing one is a missing reference.
void SetBehaviourEnabled(const engine::GameObject& object, std::string_view className, bool on);

}  // namespace game
