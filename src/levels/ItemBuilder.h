#pragma once
// Items: the pickups and markers of the plan, and the roster set-up's item components on the
// "Main Camera" with the objects each shows and hides.
#include "levels/LevelBuild.h"

namespace game::levels {

json PlacePickup(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
json PlaceMarker(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
void BuildRosterItems(LevelBuild& build);
void LinkRosterAlarm(LevelBuild& build);

}  // namespace game::levels
