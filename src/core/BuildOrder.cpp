#include "core/BuildOrder.h"

#include "engine/Debug.h"
#include "engine/scene/AssetFolder.h"

namespace game {

using namespace engine;

std::vector<std::string> RegisterBuildOrder(Engine& engine) { return RegisterBuildOrder(engine, DefaultAssetFolder()); }

std::vector<std::string> RegisterBuildOrder(Engine& engine, const std::filesystem::path& assetFolder) {
    std::vector<std::string> errors = LoadAssetFolder(engine, assetFolder);
    for (int index = scenes::kMainMenu; index <= scenes::kBonusYard; ++index)
        if (!engine.FindScene(index)) {
            errors.push_back("build order: scene " + std::to_string(index) + " is missing");
            Debug::LogError(errors.back());
        }
    return errors;
}

}  // namespace game
