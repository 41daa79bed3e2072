#pragma once
// The HUD and dialogs: the level frame's countdown, counters, lives and pause button placed and
// dressed to be seen; its dialogs given panels, titles and labelled buttons; the intro's title
// card and mission; and everything the "Main Camera" draws moved to its layer.
#include "levels/LevelBuild.h"

namespace game::levels {

void DressDialogs(LevelBuild& build);
void BuildHud(LevelBuild& build);
void BuildIntro(LevelBuild& build);
void PutUiOnItsLayer(LevelBuild& build);

}  // namespace game::levels
