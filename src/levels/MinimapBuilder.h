#pragma once
// The minimap: at the top left under the countdown, the level around the hero from above
// (without the HUD's layer), once "play" switches it on.
#include "levels/LevelBuild.h"

namespace game::levels {

void BuildMinimap(LevelBuild& build);

// The pointer to the mission's next goal (the minimap and the radar mark it too), drawn while the
// level is played. It goes last, so that it is placed after the level camera has moved.
void BuildGoalPointer(LevelBuild& build);

}  // namespace game::levels
