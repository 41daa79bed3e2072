// Feeds the level format arbitrary bytes: a bad level file is refused with an error, and a level
// that expands is built into a scene, which may refuse it too, but nothing crashes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/LevelFile.h"
#include "engine/Simulation.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

Simulation& Sim() {
    static auto sim = [] {
        auto s = std::make_unique<Simulation>();
        LoadAssetFolder(s->engine(), DefaultAssetFolder());
        return s;
    }();
    return *sim;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sim();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto scene = game::ExpandLevelText(text, "fuzz.toml", DefaultAssetFolder());
        Scene built("Fuzz", 0);
        BuildSceneFromText(built, scene.dump(), "fuzz.toml");
    } catch (const game::LevelFileError&) {
    } catch (const SceneFileError&) {
    }
    return 0;
}
