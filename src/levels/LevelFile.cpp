/*
 * Turns the TOML of a level file into scene JSON and hooks that into the build order as a kind of
 * scene file. ExpandLevel parses the text, throws the reader's faults together, and only then
 * loads the frame and builds onto it. The result keeps the origins beside the scene, so that
 * BuildExpandedLevel can add a line and column to a fault raised by the scene loader. Faults
 * travel as LevelFileError until LevelFromFile hands them to the engine as SceneFileError.
 */
#include "levels/LevelFile.h"

#include "core/BuildOrder.h"
#include "core/TomlText.h"
#include "engine/scene/SceneFile.h"
#include "levels/LevelBuild.h"
#include "levels/LevelBuilders.h"
#include "levels/LevelReader.h"

namespace game {

using nlohmann::json;

namespace levels {

namespace {

json ReadFrame(const Level& level, const std::filesystem::path& assetFolder) {
    const std::filesystem::path framePath = assetFolder / level.frame;
    json scene;
    try {
        scene = json::parse(engine::ReadTextFile(framePath));
    } catch (const json::exception& e) {
        throw LevelFileError(framePath.string() + ": malformed JSON: " + e.what());
    } catch (const engine::SceneFileError& e) {
        throw LevelFileError(level.file + ": the level frame: " + e.what());
    }
    // The check for an object comes first because contains and the lookup by key only make sense
    // on one; an array at the top of the file ends here too.
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw LevelFileError(framePath.string() + ": a level frame is a scene file with \"objects\"");
    return scene;
}

// "<file>: object "<root>/...", ...: what" → "<file>:<line>:<column>: object ..." when the level
// file wrote that root object.
std::string WithLine(const std::string& message, const ExpandedLevel& expanded) {
    // Only a message that starts exactly like this can be given a place; others come back
    // unchanged. With a.toml and Door written at 12:3, "a.toml: object "Door/Handle": bad" becomes
    // "a.toml:12:3: object "Door/Handle": bad". The lookup uses "Door", the part before the first
    // slash, since origins holds root objects only.
    const std::string lead = expanded.level.file + ": object \"";
    if (message.rfind(lead, 0) != 0) return message;
    const std::size_t end = message.find('"', lead.size());
    if (end == std::string::npos) return message;
    const std::string path = message.substr(lead.size(), end - lead.size());
    auto origin = expanded.origins.find(path.substr(0, path.find('/')));
    if (origin == expanded.origins.end()) return message;
    return expanded.level.file + ":" + std::to_string(origin->second.line) + ":" + std::to_string(origin->second.column) +
           message.substr(expanded.level.file.size());
}

// Level files in the build order: checked once at start, expanded on every load.
const bool kRegistered = [] {
    // Registration is a side effect of initialising kRegistered. The first function is the check,
    // where an empty list means no fault; the second makes the builder. LevelFileError must be
    // caught before std::exception, its base, or its separate lines would be reported as one.
    RegisterSceneFileKind(".toml", {[](const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
                                        try {
                                            ExpandLevelAt(file, assetFolder);
                                            return std::vector<std::string>{};
                                        } catch (const LevelFileError& e) {
                                            return e.lines();
                                        } catch (const std::exception& e) {
                                            return std::vector<std::string>{file.string() + ": " + e.what()};
                                        }
                                    },
                                    [](const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
                                        return LevelFromFile(file, assetFolder);
                                    }});
    return true;
}();

}  // namespace

ExpandedLevel ExpandLevel(std::string_view text, const std::string& file, const std::filesystem::path& assetFolder) {
    TomlText toml = ParseTomlText(text, file);
    if (!toml.error.empty()) throw LevelFileError(toml.error);
    LevelErrors errors(file);
    ExpandedLevel expanded{ReadLevel(toml.table, errors), json(), {}};
    // Must come before the build, because ReadLevel returns a Level even when it has reported
    // faults.
    errors.ThrowIfAny();
    try {
        LevelBuild build(expanded.level, ReadFrame(expanded.level, assetFolder), (assetFolder / expanded.level.frame).string(),
                         assetFolder);
        BuildLevel(build);
        expanded.scene = std::move(build.scene);
        // Scene and origins are moved out of the finished build, so nothing may use them through
        // build after this.
        expanded.origins = std::move(build.origins);
    } catch (const json::exception& e) {
        // A frame or template of an unexpected shape.
        throw LevelFileError(file + ": the level frame or a template does not fit: " + e.what());
    }
    return expanded;
}

ExpandedLevel ExpandLevelAt(const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
    std::string text;
    try {
        text = engine::ReadTextFile(file);
    } catch (const engine::SceneFileError& e) {
        throw LevelFileError(e.what());
    }
    return ExpandLevel(text, file.string(), assetFolder);
}

void BuildExpandedLevel(engine::Scene& scene, const ExpandedLevel& expanded) {
    try {
        // The scene goes through the loader as text under the level file's name, which is the name
        // WithLine looks for at the start of a message.
        engine::BuildSceneFromText(scene, expanded.scene.dump(), expanded.level.file);
    } catch (const engine::SceneFileError& e) {
        throw LevelFileError(WithLine(e.what(), expanded));
    }
}

}  // namespace levels

json ExpandLevelText(std::string_view text, const std::string& file, const std::filesystem::path& assetFolder) {
    return levels::ExpandLevel(text, file, assetFolder).scene;
}

json ExpandLevelFile(const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
    return levels::ExpandLevelAt(file, assetFolder).scene;
}

engine::SceneBuilder LevelFromFile(std::filesystem::path file, std::filesystem::path assetFolder) {
    // The builder owns copies of both paths and expands the file anew on each call, so an edit
    // shows on the next load without registering again.
    return [file = std::move(file), assetFolder = std::move(assetFolder)](engine::Scene& scene) {
        try {
            levels::BuildExpandedLevel(scene, levels::ExpandLevelAt(file, assetFolder));
        } catch (const LevelFileError& e) {
            // The text holds all the fault lines joined by line breaks; the separate list of lines
            // is lost here.
            throw engine::SceneFileError(e.what());
        }
    };
}

}  // namespace game
