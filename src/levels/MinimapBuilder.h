#pragma once
// The minimap: at the top left under the countdown, the level around the hero from above
// (without the HUD's layer), once "play" switches it on.
#include "levels/LevelBuild.h"

namespace game::levels {

void BuildMinimap(LevelBuild& build);

}  // namespace game::levels
