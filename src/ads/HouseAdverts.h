#pragma once
// The game's own adverts, shown where no advertising network serves: their banners and cards offer
// the story levels by their titles.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace game {

// "Level 1: Hit your cellmate", one per story level, in order.
std::vector<std::string> StoryLevelTitles();

// Makes the engine's advert layer serve house adverts of the story levels: a level's title and its
// picture.
void UseHouseAdverts(engine::Engine& engine);

}  // namespace game
