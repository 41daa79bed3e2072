/*
 * Turns catalogue rows into scene objects, one parent with a child per shape. Plan letters and
 * listed props differ in how position, turn and solidity are found, then share BuildProp. The turn
 * is set on the parent, so shapes and collider swing together about the prop's origin.
 */
#include "levels/PropBuilder.h"

#include "levels/PropCatalog.h"

namespace game::levels {

namespace {

json Vec(double x, double y, double z) { return json::array({x, y, z}); }

json BuildProp(const PropKind& kind, json position, double turn, bool solid, LevelBuild& b) {
    const double tile = b.level.tile, ceiling = b.level.wallHeight;
    // A backed prop's z is a distance from the north edge: with a tile of 2, 0.45 becomes 0.55
    // north of the middle.
    const auto z = [&](double at) { return kind.backed ? tile / 2 - at : at; };
    json shapes = json::array();
    for (const PropShape& s : kind.shapes) {
        double size[3] = {s.size[0], s.size[1], s.size[2]};
        // A cylinder's y is half its length, so a tile of 3 gives it 1.5 but a box 3.
        if (s.spansTile) (s.shape == kCylinder ? size[1] = tile / 2 : size[0] = tile);
        json look = Look("part", Vec(s.at[0], s.fromCeiling ? ceiling - s.at[1] : s.at[1], z(s.at[2])), Vec(size[0], size[1], size[2]),
                         s.shape, s.material);
        if (s.turn[0] != 0 || s.turn[1] != 0 || s.turn[2] != 0) look["rotation"] = Vec(s.turn[0], s.turn[1], s.turn[2]);
        shapes.push_back(std::move(look));
    }
    json components = json::array();
    if (kind.blocks && solid)
        components.push_back(Comp("BoxCollider", {{"center", Vec(kind.box[0], kind.box[1], z(kind.box[2]))},
                                                  {"size", Vec(kind.box[3], kind.box[4], kind.box[5])}}));
    json o = Obj(b.Unique(std::string(kind.name)), std::move(position), std::move(components), std::move(shapes));
    if (turn != 0) o["rotation"] = Vec(0, turn, 0);
    return o;
}

// A prop letter without a turn stands with its back to the first wall beside it: north, east,
// south, west.
double TurnToWall(std::size_t row, std::size_t col, const PlanGrid& grid) {
    // Unlike Walled, this ignores doors and breakable walls, so no prop leans on them.
    const auto wall = [&](std::size_t r, std::size_t c) {
        const Letter* l = grid.LetterAt(r, c);
        return l && l->kind == Kind::Wall;
    };
    if (row > 0 && wall(row - 1, col)) return 0;
    if (wall(row, col + 1)) return 90;
    if (wall(row + 1, col)) return 180;
    if (col > 0 && wall(row, col - 1)) return 270;
    return 0;
}

}  // namespace

json PlaceProp(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    const PropKind* kind = FindPropKind(l.prop);
    if (!kind) return nullptr;  // the reader reported it
    // The flag lets a given turn of 0 win over the wall search.
    const double turn = l.turnGiven ? l.turn : TurnToWall(row, col, b.grid);
    return BuildProp(*kind, b.grid.Position(static_cast<double>(row), static_cast<double>(col), 0), turn, true, b);
}

void BuildProps(LevelBuild& b) {
    for (const PropPlacement& p : b.level.props) {
        const PropKind* kind = FindPropKind(p.prop);
        if (!kind) continue;
        json o = BuildProp(*kind, b.grid.Position(p.row, p.col, p.base), p.turn, p.solid, b);
        // A null scale means none was given.
        if (p.scale != json(nullptr)) o["scale"] = p.scale;
        b.AddObject(std::move(o), p.at);
    }
}

}  // namespace game::levels
