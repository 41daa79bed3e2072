#pragma once
// The asset folder, read once at engine start:
//   materials.json           {"Red": {"color": [1, 0, 0, 1], "look": "Shiny"}, ...}
//                            looks: "Matte", "Shiny", "Emissive", "Transparent"
//   fonts.json               {"Default": {"file": "DejaVuSans.ttf"}, ...}
//   controllers/<name>.json  an animation controller (below), named after its file
//   music/<name>.json        a music track, named after its file (engine/audio/MusicTrack.h)
//   templates/*.json         one template each (see SceneFile.h)
//   build.json               {"scenes": [{"index": 0, "name": "MainMenu", "file": "scenes/MainMenu.json"}, ...]}
//
// A controller file:
//   {"clips": [{"name": "idle", "length": 1.0, "loop": true}],
//    "states": [{"name": "Idle", "tag": "", "length": 1.0, "loop": true, "speed": 1.0, "pose": "idle"}],
//    "flags": ["isRun"], "default": "Idle",
//    "transitions": [{"from": "Idle", "to": "Run", "when": {"isRun": true}, "fade": 0.1},
//                    {"to": "Hit", "when": {"isReact": true}},           (no "from": from any state)
//                    {"from": "Attack", "to": "Idle", "onEnd": true}]}
// Flags named in a "when" are added to "flags" when missing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

class Engine;

struct BuildOrderEntry {
    int index = 0;
    std::string name;
    std::filesystem::path file;  // relative to the asset folder
};

// Each parser checks the whole text first and throws one SceneFileError line; nothing is added then.
std::vector<Material> ParseMaterials(std::string_view json, const std::string& file);
std::vector<Font> ParseFonts(std::string_view json, const std::string& file);
AnimationController ParseAnimationController(std::string_view json, const std::string& file, std::string name);
std::vector<BuildOrderEntry> ParseBuildOrder(std::string_view json, const std::string& file);

// Loads materials, fonts, controllers, music, templates and the build order into the library, the
// engine's template store and its build order. A bad file is reported (in the returned lines and
// the debug log) and skipped; the rest still loads.
std::vector<std::string> LoadAssetFolder(Engine& engine, const std::filesystem::path& folder);

// $CELLBREAK_ASSETS when set, else an installed program's <prefix>/share/cellbreak, else the assets/
// folder of the source tree.
std::filesystem::path DefaultAssetFolder();

}  // namespace engine
