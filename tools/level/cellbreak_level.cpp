// cellbreak-level: the level maker's tool. `check` reports every fault of level files and checks
// the built scene against what the game's rules need; `show` prints the expanded scene; `picture`
// renders the level from above and from its level camera, side by side.
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/Engine.h"
#include "engine/scene/AssetFolder.h"
#include "levels/LevelBuild.h"
#include "levels/LevelChecker.h"
#include "levels/LevelFile.h"

namespace {

using nlohmann::json;
namespace levels = game::levels;

// The picture's own build index. It must differ from those RegisterBuildOrder adds, as Picture
// also uses it to tell whether the right scene came up.
constexpr int kPictureScene = 1000;

// Goes through all files even after a fault, so one run reports everything. `faulty` counts files,
// not faults, and only decides the exit code: 1 if at least one file had a fault.
int Check(const std::vector<std::string>& files, const std::filesystem::path& assets, bool play) {
    int faulty = 0;
    for (const std::string& file : files) {
        const levels::CheckResult result = levels::CheckLevel(file, assets, {play});
        for (const std::string& fault : result.faults) std::printf("%s\n", fault.c_str());
        if (!result.played.empty()) std::printf("%s\n", result.played.c_str());
        if (!result.faults.empty()) ++faulty;
    }
    return faulty == 0 ? 0 : 1;
}

// The JSON goes to stdout and the faults to stderr, so the output can be piped on. Errors of other
// types pass through to main's handler.
int Show(const std::string& file, const std::filesystem::path& assets) {
    try {
        std::printf("%s\n", game::ExpandLevelFile(file, assets).dump(1).c_str());
        return 0;
    } catch (const game::LevelFileError& e) {
        for (const std::string& line : e.lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
}

// The level as the picture shows it: the left half from straight above (as the minimap sees it,
// without the HUD's layer), the right half through the level camera; the HUD stays off.
json PictureScene(const levels::ExpandedLevel& expanded) {
    // A copy, so the caller's expanded level is unchanged until it assigns the result.
    json scene = expanded.scene;
    // Built only to measure the plan in tiles.
    const levels::LevelBuild grid(expanded.level, json::object(), "", "");
    // The left half is square: the plan's longer side fits it, with a tile to spare.
    const double half = static_cast<double>(std::max(grid.width(), grid.height()) + 1) * expanded.level.tile / 2;
    // The orthographic size is half the view's height: a plan 20 tiles long with tile 2 gives (20
    // + 1) * 2 / 2 = 21, so 42 units are shown for a plan of 40. The camera looks straight down on
    // x 0, z 0, and its rect covers the left half of the window.
    scene["objects"].push_back(
        {{"name", "Picture camera"},
         {"position", {0, 60, 0}},
         {"rotation", {90, 0, 0}},
         {"components", json::array({{{"type", "Camera"},
                                      {"fields", {{"orthographic", true}, {"orthographicSize", half}, {"depth", 5.0},
                                                  {"farClipPlane", 200.0}, {"cullingMask", ~(1 << levels::kUiLayer)},
                                                  {"rect", {0.0, 0.0, 0.5, 1.0}}}}}})}});
    // Looked up after the push_back above, which may move the array's elements and would leave an
    // earlier pointer dangling. A scene without this object is left as it is.
    if (json* level = levels::At(scene, "Level camera")) levels::Component(*level, "Camera")["fields"]["rect"] = {0.5, 0.0, 0.5, 1.0};
    // Switched off so that it does not draw across the two halves.
    if (json* main = levels::At(scene, "Main Camera")) levels::Component(*main, "Camera")["enabled"] = false;
    return scene;
}

int Picture(const std::string& file, const std::string& out, const std::filesystem::path& assets) {
    levels::ExpandedLevel expanded;
    try {
        // Expanding comes before the engine and window are made, so a faulty level file ends the
        // command early.
        expanded = levels::ExpandLevelAt(file, assets);
    } catch (const game::LevelFileError& e) {
        for (const std::string& line : e.lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    expanded.scene = PictureScene(expanded);
    engine::EngineDesc desc;
    // A fixed step makes the picture independent of the machine's speed: the 90 frames below are
    // 1.5 s of game time.
    desc.fixedFrameTime = 1.0 / 60.0;
    engine::Engine engine(std::move(desc));
    // Messages from the registration are printed but do not stop the picture.
    for (const std::string& line : game::RegisterBuildOrder(engine, assets)) std::fprintf(stderr, "%s\n", line.c_str());
    // The builder holds `expanded` by reference, so that variable must outlive the window's run.
    engine.AddScene({kPictureScene, "picture", [&](engine::Scene& scene) { levels::BuildExpandedLevel(scene, expanded); }});

    desktop::Settings settings;
    // Twice as wide as high, which makes each half 800 by 800; the size computed in PictureScene
    // counts on a square left half.
    settings.windowWidth = 1600;
    settings.windowHeight = 800;
    desktop::DesktopOptions options;
    options.frames = 90;  // the level camera's intro framing has settled
    options.screenshotFile = out;
    // A file of its own in the temporary folder keeps this run apart from the player's settings.
    options.settingsFile = std::filesystem::temp_directory_path() / "cellbreak-level-settings.toml";
    desktop::DesktopApp window(engine, std::move(options), settings);
    // An empty string means the window opened; otherwise it holds the reason.
    if (auto failure = window.Open(); !failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    window.Run(kPictureScene);
    // Success is judged by the scene that is current after the run: none, or one with another
    // index, ends with exit code 1.
    if (!engine.scene() || engine.scene()->buildIndex() != kPictureScene) {
        std::fprintf(stderr, "%s: the scene did not build\n", file.c_str());
        return 1;
    }
    std::printf("%s: from above (left) and from the level camera (right)\n", out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"cellbreak-level: check, show and picture Cellbreak's level files"};
    // Exactly one subcommand must be given, which is why the last return below can run Picture
    // without testing for it.
    app.require_subcommand(1);
    std::string assets;
    // Belongs to the main command, so it goes before the subcommand's name.
    app.add_option("--assets", assets, "Asset folder (default: the installed or source tree's assets)");

    std::vector<std::string> files;
    bool play = false;
    CLI::App* check = app.add_subcommand("check", "Report every fault of the level files and check what the rules need");
    check->add_option("files", files, "Level files")->required()->check(CLI::ExistingFile);
    check->add_flag("--play", play, "The autoplay bot must win each level within its time limit");

    // Shared by `show` and `picture`, which cannot both be given in one run.
    std::string file, out;
    CLI::App* show = app.add_subcommand("show", "Print the expanded scene as JSON");
    show->add_option("file", file, "Level file")->required()->check(CLI::ExistingFile);
    CLI::App* picture = app.add_subcommand("picture", "Render the level from above and from its level camera into a PNG");
    picture->add_option("file", file, "Level file")->required()->check(CLI::ExistingFile);
    picture->add_option("out", out, "PNG file to write")->required();
    // Fills the variables bound above, and returns from main itself on a bad command line or a
    // request for help.
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path assetFolder = assets.empty() ? engine::DefaultAssetFolder() : std::filesystem::path(assets);
    try {
        if (*check) return Check(files, assetFolder, play);
        if (*show) return Show(file, assetFolder);
        return Picture(file, out, assetFolder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cellbreak-level: %s\n", e.what());
        return 1;
    }
}
