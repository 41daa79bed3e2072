#pragma once
// The game's own adverts, shown where no advertising network serves: their banners and cards offer
// the story level the player is to win next, by its title and picture, and a card names the result
// it came over.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ads/HouseAdProvider.h"

namespace game {

// What the next full-screen card comes over, set by the level's dialogs as they ask for it and
// used up by the card: the result in words, and for a win the story level it opens.
struct HouseCardBackdrop {
    inline static std::string result;
    inline static int opensLevel = 0;  // 1 to 20, 0 for none
};

// "Level 1: Hit your cellmate", one per story level, in order.
std::vector<std::string> StoryLevelTitles();

// The story level (1 to 20) the player is to win next: the highest one open, or the one a win being
// shown opens.
int NextLevelToWin();

// What the banner offers now (engine/ads/HouseAdProvider.h): the level to win next, and in a story
// level the one after the level being played ("Next: Level 2").
engine::HouseAdDesc::BannerOffer BannerOffer();

// Makes the engine's advert layer serve house adverts of the story levels.
void UseHouseAdverts(engine::Engine& engine);

}  // namespace game
