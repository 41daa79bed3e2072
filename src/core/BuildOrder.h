#pragma once
// The game's build order, read from assets/build.json, and the indices the game relies on.
#include <filesystem>
#include <functional>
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

// A kind of scene file the game writes in a format of its own (level files are one), known by its
// extension. `check` reads a file once at start and returns its faults, one line each (none: fine);
// `builder` reads and builds it on every load.
struct SceneFileKind {
    std::function<std::vector<std::string>(const std::filesystem::path& file, const std::filesystem::path& assetFolder)> check;
    std::function<engine::SceneBuilder(const std::filesystem::path& file, const std::filesystem::path& assetFolder)> builder;
};
// Called from a static initialiser of the layer that reads the format.
void RegisterSceneFileKind(const std::string& extension, SceneFileKind kind);

}  // namespace game
