#pragma once
// The game's build order: which scene stands at which index, and its name.
#include "engine/Engine.h"

namespace game {

// Adds every scene of the game to the engine's build order.
void RegisterBuildOrder(engine::Engine& engine);

}  // namespace game
