#include "levels/LevelBuild.h"

#include "levels/LevelErrors.h"

namespace game::levels {

LevelBuild::LevelBuild(const Level& level, json frameScene, std::string frame, std::filesystem::path assetFolder)
    : level(level), scene(std::move(frameScene)), frame(std::move(frame)), assetFolder(std::move(assetFolder)), grid(level) {}

json& LevelBuild::Need(const std::string& path) {
    if (json* o = At(scene, path)) return *o;
    throw LevelFileError(frame + ": the level frame has no \"" + path + "\"");
}

void LevelBuild::AddObject(json object, SourcePos at) {
    if (at.line > 0 && object.contains("name") && object["name"].is_string()) origins.emplace(object["name"], at);
    objects().push_back(std::move(object));
}

std::string LevelBuild::Unique(const std::string& name) {
    const int n = names_[name]++;
    return n == 0 ? name : name + " (" + std::to_string(n) + ")";
}

}  // namespace game::levels
