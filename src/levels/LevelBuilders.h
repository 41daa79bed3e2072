#pragma once
// The builders of a level, in the order they run. Each adds one feature to the scene; a new
// feature (props, lights, sounds) is a builder of its own and a row of this list.
#include "levels/LevelBuild.h"

namespace game::levels {

// Builds every feature of `build.level` onto the level frame in `build.scene`.
void BuildLevel(LevelBuild& build);

}  // namespace game::levels
