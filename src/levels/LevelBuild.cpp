/*
 * Holds the growing scene beside the plan's grid; cell lookups share one bounds-checked reader, so
 * a builder may ask about neighbours past the plan's edge.
 */
#include "levels/LevelBuild.h"

#include <algorithm>

#include "levels/LevelErrors.h"

namespace game::levels {

LevelBuild::LevelBuild(const Level& level, json frameScene, std::string frame, std::filesystem::path assetFolder)
    : level(level), scene(std::move(frameScene)), frame(std::move(frame)), assetFolder(std::move(assetFolder)) {
    height_ = level.plan.size();
    // Rows may differ in length: the longest sets the width, and so the centring in Position.
    for (auto& row : level.plan) width_ = std::max(width_, row.size());
}

json& LevelBuild::Need(const std::string& path) {
    if (json* o = At(scene, path)) return *o;
    throw LevelFileError(frame + ": the level frame has no \"" + path + "\"");
}

void LevelBuild::AddObject(json object, SourcePos at) {
    // A repeated name keeps its first place, since emplace never overwrites; the name is read
    // before the move below.
    if (at.line > 0 && object.contains("name") && object["name"].is_string()) origins.emplace(object["name"], at);
    objects().push_back(std::move(object));
}

char LevelBuild::LetterCharAt(std::size_t row, std::size_t col) const {
    if (row >= height_ || col >= level.plan[row].size()) return ' ';
    return level.plan[row][col];
}

const Letter* LevelBuild::LetterAt(std::size_t row, std::size_t col) const {
    auto it = level.legend.find(LetterCharAt(row, col));
    return it == level.legend.end() ? nullptr : &it->second;
}

bool LevelBuild::Walled(std::size_t row, std::size_t col) const {
    const Letter* l = LetterAt(row, col);
    return l && (l->kind == Kind::Wall || l->kind == Kind::Breakable || l->kind == Kind::Door);
}

// With 4 columns and tile 2, col 0 gives x = (0 - 1.5) * 2 = -3; row is subtracted so that row 0
// lies north.
json LevelBuild::Position(double row, double col, double y) const {
    const double x = (col - (static_cast<double>(width_) - 1) / 2) * level.tile;
    const double z = ((static_cast<double>(height_) - 1) / 2 - row) * level.tile;
    return {x, y, z};
}

// Walls on both axes, or on neither, give false: along x.
bool LevelBuild::AlongZ(std::size_t row, std::size_t col) const {
    const bool leftRight = (col > 0 && Walled(row, col - 1)) || Walled(row, col + 1);
    const bool upDown = (row > 0 && Walled(row - 1, col)) || Walled(row + 1, col);
    return !leftRight && upDown;
}

std::string LevelBuild::Unique(const std::string& name) {
    // Counted per base name: "Rod", then "Rod (1)".
    const int n = names_[name]++;
    return n == 0 ? name : name + " (" + std::to_string(n) + ")";
}

}  // namespace game::levels
