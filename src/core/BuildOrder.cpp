#include "core/BuildOrder.h"

#include <map>

#include "engine/Debug.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

namespace game {

using namespace engine;

namespace {

std::map<std::string, SceneFileKind>& SceneFileKinds() {
    static std::map<std::string, SceneFileKind> kinds;
    return kinds;
}

// Scenes of the build order written in a format of the game's own (level files, ".toml") are
// built from it when they load; each is checked once here, so that a bad one is reported at start.
void RegisterGameSceneFiles(Engine& engine, const std::filesystem::path& assetFolder, std::vector<std::string>& errors) {
    std::vector<BuildOrderEntry> entries;
    try {
        const auto file = assetFolder / "build.json";
        entries = ParseBuildOrder(ReadTextFile(file), file.string());
    } catch (const SceneFileError&) {
        return;  // already reported by the asset folder
    }
    for (const BuildOrderEntry& e : entries) {
        auto kind = SceneFileKinds().find(e.file.extension().string());
        if (kind == SceneFileKinds().end()) continue;
        const std::vector<std::string> faults = kind->second.check(assetFolder / e.file, assetFolder);
        for (const std::string& fault : faults) {
            errors.push_back(fault);
            Debug::LogError(fault);
        }
        if (faults.empty()) engine.AddScene({e.index, e.name, kind->second.builder(assetFolder / e.file, assetFolder)});
    }
}

}  // namespace

void RegisterSceneFileKind(const std::string& extension, SceneFileKind kind) { SceneFileKinds()[extension] = std::move(kind); }

std::vector<std::string> RegisterBuildOrder(Engine& engine) { return RegisterBuildOrder(engine, DefaultAssetFolder()); }

std::vector<std::string> RegisterBuildOrder(Engine& engine, const std::filesystem::path& assetFolder) {
    std::vector<std::string> errors = LoadAssetFolder(engine, assetFolder);
    RegisterGameSceneFiles(engine, assetFolder, errors);
    for (int index = scenes::kMainMenu; index <= scenes::kBonusYard; ++index)
        if (!engine.FindScene(index)) {
            errors.push_back("build order: scene " + std::to_string(index) + " is missing");
            Debug::LogError(errors.back());
        }
    return errors;
}

}  // namespace game
