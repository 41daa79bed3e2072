#pragma once
// The game's build order, read from assets/build.json, and the indices the game relies on.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace game {

// Scene indices. 0, 2 and 3 to 22 are fixed by the game; the rest are chosen so that every
// relative load of the menus lands on a real scene. The story levels are named "level1" …
// "level20", so the story pages' "level1" … "level16" are the first sixteen story levels.
namespace scenes {
constexpr int kMainMenu = 0;
constexpr int kHub = 1;
constexpr int kLevelSelection = 2;
constexpr int kFirstStoryLevel = 3;
constexpr int kLastStoryLevel = 22;
constexpr int kEnding = 23;
constexpr int kStoryPages = 24;
constexpr int kPictureMenu = 25;
constexpr int kPictureMenu2 = 26;
constexpr int kWeaponShop = 27;
constexpr int kMachineShop = 28;
constexpr int kBonusYard = 29;
}  // namespace scenes

// Loads the asset folder (materials, fonts, controllers, templates and the build order) into the
// engine and checks that every scene index the game needs is there. Returns the error lines, which
// are also in the debug log.
std::vector<std::string> RegisterBuildOrder(engine::Engine& engine);
std::vector<std::string> RegisterBuildOrder(engine::Engine& engine, const std::filesystem::path& assetFolder);

}  // namespace game
