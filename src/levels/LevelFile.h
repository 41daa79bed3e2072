#pragma once
// Level files: a story level written as TOML, with a floor plan drawn as text and a legend,
// expanded when the scene loads onto the shared level frame into the objects the game's rules
// look for. The format is described in docs/levels.md.
//
// Errors name the file, the line and the column, and what is wrong; reading reports every fault
// of a file at once.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"
#include "levels/LevelDescription.h"
#include "levels/LevelErrors.h"

namespace engine {
class Scene;
}

namespace game {

// The scene file (JSON, as scene files are written) that a level file expands into.
nlohmann::json ExpandLevelText(std::string_view toml, const std::string& file, const std::filesystem::path& assetFolder);
nlohmann::json ExpandLevelFile(const std::filesystem::path& file, const std::filesystem::path& assetFolder);

// A build-order builder: reads and expands the level file on every load.
engine::SceneBuilder LevelFromFile(std::filesystem::path file, std::filesystem::path assetFolder);

namespace levels {

// A level file read and expanded, with what the checks need besides the scene.
struct ExpandedLevel {
    Level level;
    nlohmann::json scene;
    std::map<std::string, SourcePos> origins;  // root object name → where the level file wrote it
};

// LevelFileError with every fault found.
ExpandedLevel ExpandLevel(std::string_view toml, const std::string& file, const std::filesystem::path& assetFolder);
ExpandedLevel ExpandLevelAt(const std::filesystem::path& file, const std::filesystem::path& assetFolder);

// Builds an expanded level into `scene`; a fault the scene loader finds in an object the level
// file wrote names that object's line. LevelFileError.
void BuildExpandedLevel(engine::Scene& scene, const ExpandedLevel& expanded);

}  // namespace levels
}  // namespace game
