#pragma once
// The level's structure: the floor, the cells' floors, walls merged into runs, breakable walls,
// and doors (cell bars on a hinge, tagged doors, and the roster's doors and locks).
#include "levels/LevelBuild.h"

namespace game::levels {

void BuildFloor(LevelBuild& build);
void BuildWalls(LevelBuild& build);
json PlaceBreakableWall(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
json PlaceDoor(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);

}  // namespace game::levels
