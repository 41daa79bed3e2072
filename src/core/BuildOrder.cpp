#include "core/BuildOrder.h"

#include "core/LevelFile.h"
#include "engine/Debug.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

namespace game {

using namespace engine;

namespace {

// Scenes of the build order written as level files (".toml") are expanded when they load; each is
// checked once here, so that a bad one is reported at start.
void RegisterLevelFiles(Engine& engine, const std::filesystem::path& assetFolder, std::vector<std::string>& errors) {
    std::vector<BuildOrderEntry> entries;
    try {
        const auto file = assetFolder / "build.json";
        entries = ParseBuildOrder(ReadTextFile(file), file.string());
    } catch (const SceneFileError&) {
        return;  // already reported by the asset folder
    }
    for (const BuildOrderEntry& e : entries) {
        if (e.file.extension() != ".toml") continue;
        try {
            ExpandLevelFile(assetFolder / e.file, assetFolder);
            engine.AddScene({e.index, e.name, LevelFromFile(assetFolder / e.file, assetFolder)});
        } catch (const LevelFileError& error) {
            errors.push_back(error.what());
            Debug::LogError(errors.back());
        } catch (const std::exception& error) {  // a reader's own exception (JSON, TOML): still one line
            errors.push_back((assetFolder / e.file).string() + ": " + error.what());
            Debug::LogError(errors.back());
        }
    }
}

}  // namespace

std::vector<std::string> RegisterBuildOrder(Engine& engine) { return RegisterBuildOrder(engine, DefaultAssetFolder()); }

std::vector<std::string> RegisterBuildOrder(Engine& engine, const std::filesystem::path& assetFolder) {
    std::vector<std::string> errors = LoadAssetFolder(engine, assetFolder);
    RegisterLevelFiles(engine, assetFolder, errors);
    for (int index = scenes::kMainMenu; index <= scenes::kBonusYard; ++index)
        if (!engine.FindScene(index)) {
            errors.push_back("build order: scene " + std::to_string(index) + " is missing");
            Debug::LogError(errors.back());
        }
    return errors;
}

}  // namespace game
