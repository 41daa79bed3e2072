#pragma once
// The cameras: the level camera that follows the hero under the level's sky, and the "Main
// Camera" that draws the HUD and dialogs over its view.
#include "levels/LevelBuild.h"

namespace game::levels {

void BuildCameras(LevelBuild& build);

}  // namespace game::levels
