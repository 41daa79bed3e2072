// Feeds the asset folder's JSON readers (materials, fonts, controllers, music, build order) arbitrary
// bytes: each must refuse bad text with an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/MusicTrack.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ParseMaterials(text, "materials.json");
    } catch (const SceneFileError&) {
    }
    try {
        ParseFonts(text, "fonts.json");
    } catch (const SceneFileError&) {
    }
    try {
        ParseAnimationController(text, "controllers/fuzz.json", "fuzz");
    } catch (const SceneFileError&) {
    }
    try {
        (void)ParseMusicTrack(text, "music/fuzz.json", "fuzz");
    } catch (const SceneFileError&) {
    }
    try {
        ParseBuildOrder(text, "build.json");
    } catch (const SceneFileError&) {
    }
    return 0;
}
