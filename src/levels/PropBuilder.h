#pragma once
// Props: the plan's prop letters and the [[props]] entries, each built from its kind in the prop
// catalogue as a group of shapes, with a box collider (which the navigation mesh keeps out of)
// when it stands in the way.
#include "levels/LevelBuild.h"

namespace game::levels {

json PlaceProp(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
void BuildProps(LevelBuild& build);

}  // namespace game::levels
