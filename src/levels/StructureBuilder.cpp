#include "levels/StructureBuilder.h"

#include <algorithm>
#include <vector>

namespace game::levels {

namespace {

std::string MaterialOr(const Letter& l, const char* fallback) { return l.material.empty() ? fallback : l.material; }

json TaggedDoor(const Letter& l, double r, double c, LevelBuild& b) {
    json o = Obj(b.Unique(l.name), b.grid.Position(r, c, b.level.wallHeight / 2),
                 json::array({Comp("BoxCollider"), Comp("Rigidbody", {{"isKinematic", true}, {"useGravity", false}}),
                              Comp("NavMeshObstacle"), Comp("DoorRotate", json::object(), false), Mesh(kBox, MaterialOr(l, "Steel"))}));
    o["scale"] = {b.level.tile, b.level.wallHeight, 0.3};
    if (b.grid.AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c))) o["rotation"] = {0, 90, 0};
    return o;
}

// The roster's tools act on a plain solid door: the rod's fall gives it a body of its own, the
// key turns it in place. Its collider keeps a few centimetres clear of the jambs, so that the
// rod's push topples it rather than leaving it wedged upright in its doorway.
json RosterDoor(const Letter& l, double r, double c, LevelBuild& b) {
    const double clear = 1.0 - 0.12 / b.level.tile;
    json o = Obj(b.Unique(l.name), b.grid.Position(r, c, b.level.wallHeight / 2),
                 json::array({Comp("BoxCollider", {{"size", {clear, 1, 1}}}), Comp("NavMeshObstacle"), Mesh(kBox, MaterialOr(l, "Steel"))}));
    o["scale"] = {b.level.tile, b.level.wallHeight, 0.3};
    if (b.grid.AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c))) o["rotation"] = {0, 90, 0};
    return o;
}

// A roster door hung on its west (across the way: north) edge, on the face of the doorway that
// it swings to: the key's turn then swings it out of the doorway into the room beyond instead
// of turning it in place. Its collider stays out of the navigation mesh, which cannot tell an
// open leaf from a shut one by its bounding box.
json HingedRosterDoor(const Letter& l, double r, double c, LevelBuild& b) {
    const bool alongZ = b.grid.AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
    constexpr double kThickness = 0.3;
    json hinge = b.grid.Position(r, c, b.level.wallHeight / 2);
    const double half = b.level.tile / 2, face = half - kThickness / 2;
    if (alongZ) hinge[0] = hinge[0].get<double>() - face, hinge[2] = hinge[2].get<double>() + half;  // swings west
    else hinge[0] = hinge[0].get<double>() - half, hinge[2] = hinge[2].get<double>() - face;         // swings south
    json o = Obj(b.Unique(l.name), std::move(hinge),
                 json::array({Comp("BoxCollider", {{"center", {0.5, 0, 0}}}), Comp("NavMeshObstacle", {{"carve", false}})}),
                 json::array({Look("leaf", {0.5, 0, 0}, {1, 1, 1}, kBox, MaterialOr(l, "Steel"))}));
    o["scale"] = {b.level.tile, b.level.wallHeight, kThickness};
    if (alongZ) o["rotation"] = {0, 90, 0};
    return o;
}

// A hinged roster door that swings north (a lock for the key) stands at its hinge, its box
// reaching across all but a gap at its free edge too narrow for anyone to pass; the key's turn of
// 50 degrees about the hinge swings it open to the north (to the east in a wall along z), away
// from a hero who comes up from the south (the west), wide enough to walk and plan a path through.
json NorthSwingingRosterDoor(const Letter& l, double r, double c, LevelBuild& b) {
    const bool alongZ = b.grid.AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
    const float tile = b.level.tile, wallHeight = b.level.wallHeight;
    const double leaf = std::max(static_cast<double>(tile) - 0.7, tile / 2.0);
    // The leaf runs along its local +x: west from a hinge on the east edge, or north from one on
    // the south edge.
    json hinge = alongZ ? b.grid.Position(r + 0.5, c, wallHeight / 2) : b.grid.Position(r, c + 0.5, wallHeight / 2);
    json o = Obj(b.Unique(l.name), std::move(hinge),
                 json::array({Comp("BoxCollider", {{"size", {leaf, wallHeight, 0.3}}, {"center", {leaf / 2, 0, 0}}}),
                              Comp("NavMeshObstacle")}),
                 json::array({Look("leaf", {leaf / 2, 0, 0}, {leaf, wallHeight, 0.3}, kBox, MaterialOr(l, "Steel"))}));
    o["rotation"] = {0, alongZ ? -90 : 180, 0};
    return o;
}

// An untagged door (a cell's bars) swings on a hinge at its edge, so that it opens the way. The
// leaf runs along the hinge's local +x: east from its west edge, or (turned a quarter) south from
// its north edge.
json HingedDoor(const Letter& l, double r, double c, LevelBuild& b) {
    const bool alongZ = b.grid.AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
    const float wallHeight = b.level.wallHeight;
    json hinge = alongZ ? b.grid.Position(r - 0.5, c, wallHeight / 2) : b.grid.Position(r, c - 0.5, wallHeight / 2);
    json leaf = Obj("leaf", {b.level.tile / 2, 0, 0},
                    json::array({Comp("BoxCollider"), Comp("NavMeshObstacle"), Mesh(kBox, MaterialOr(l, "Bars"))}));
    leaf["scale"] = {b.level.tile, wallHeight, 0.2};
    json o = Obj(b.Unique(l.name), std::move(hinge),
                 json::array({Comp("Rigidbody", {{"isKinematic", true}, {"useGravity", false}}),
                              Comp("DoorRotate", json::object(), false)}),
                 json::array({std::move(leaf)}));
    if (alongZ) o["rotation"] = {0, 90, 0};
    return o;
}

// A cell's floor runs under the props that stand on it.
bool OnCellFloor(const Letter* l) { return l && (l->kind == Kind::Cell || (l->kind == Kind::Prop && l->cellFloor)); }

// A run of cell floor wears its cell letter's material (the cell floor of the legend under a prop).
std::string CellFloorMaterial(LevelBuild& b, std::size_t row, std::size_t col) {
    const Letter* l = b.grid.LetterAt(row, col);
    if (l->kind == Kind::Prop) {
        const auto cell = b.level.legend.find(',');
        l = cell != b.level.legend.end() ? &cell->second : nullptr;
    }
    return l ? MaterialOr(*l, "CellFloor") : "CellFloor";
}

}  // namespace

void BuildFloor(LevelBuild& b) {
    // The floor wears the floor letter's material when the legend gives one.
    const auto plainFloor = b.level.legend.find('.');
    const std::string floorMaterial =
        plainFloor == b.level.legend.end() ? "Floor" : MaterialOr(plainFloor->second, "Floor");
    const double width = static_cast<double>(b.grid.width()), height = static_cast<double>(b.grid.height());
    json floor = Obj("Floor", b.grid.Position((height - 1) / 2, (width - 1) / 2, -0.5),
                     json::array({Comp("BoxCollider"), Mesh(kBox, floorMaterial), Comp("NavMeshSettings")}));
    floor["scale"] = {width * b.level.tile, 1, height * b.level.tile};
    b.AddObject(std::move(floor));
    // The cells' floors, one strip per run of cell floor in a row.
    for (std::size_t row = 0; row < b.grid.height(); ++row)
        for (std::size_t col = 0; col < b.grid.width();) {
            const Letter* l = b.grid.LetterAt(row, col);
            if (!OnCellFloor(l)) {
                ++col;
                continue;
            }
            std::size_t end = col;
            while (OnCellFloor(b.grid.LetterAt(row, end))) ++end;
            const double mid = (static_cast<double>(col) + static_cast<double>(end) - 1) / 2;
            b.AddObject(Look(b.Unique("Cell floor"), b.grid.Position(static_cast<double>(row), mid, 0.01),
                             {static_cast<double>(end - col) * b.level.tile, 0.02, b.level.tile}, kBox, CellFloorMaterial(b, row, col)));
            col = end;
        }
}

// Plain walls, merged into runs: along the rows first, then the single ones down the columns.
void BuildWalls(LevelBuild& b) {
    const std::size_t width = b.grid.width(), height = b.grid.height();
    auto isWall = [&](std::size_t row, std::size_t col) {
        const Letter* l = b.grid.LetterAt(row, col);
        return l && l->kind == Kind::Wall;
    };
    std::vector<std::vector<bool>> used(height, std::vector<bool>(width, false));
    auto emit = [&](const Letter& l, std::size_t r0, std::size_t c0, std::size_t r1, std::size_t c1) {
        json wall = Obj(b.Unique(l.name.empty() ? "Wall" : l.name),
                        b.grid.Position((static_cast<double>(r0) + static_cast<double>(r1)) / 2,
                                   (static_cast<double>(c0) + static_cast<double>(c1)) / 2, b.HeightOf(l) / 2),
                        json::array({Comp("BoxCollider"), Mesh(kBox, MaterialOr(l, "Concrete"))}));
        wall["scale"] = {static_cast<double>(c1 - c0 + 1) * b.level.tile, b.HeightOf(l), static_cast<double>(r1 - r0 + 1) * b.level.tile};
        b.AddObject(std::move(wall), b.level.CellAt(r0, c0));
    };
    for (std::size_t row = 0; row < height; ++row)
        for (std::size_t col = 0; col < width;) {
            std::size_t end = col;
            while (end < width && isWall(row, end) && b.grid.LetterCharAt(row, end) == b.grid.LetterCharAt(row, col)) ++end;
            if (end - col >= 2) {
                for (std::size_t c = col; c < end; ++c) used[row][c] = true;
                emit(*b.grid.LetterAt(row, col), row, col, row, end - 1);
                col = end;
            } else {
                ++col;
            }
        }
    for (std::size_t col = 0; col < width; ++col)
        for (std::size_t row = 0; row < height;) {
            if (!isWall(row, col) || used[row][col]) {
                ++row;
                continue;
            }
            std::size_t end = row;
            while (end < height && isWall(end, col) && !used[end][col] && b.grid.LetterCharAt(end, col) == b.grid.LetterCharAt(row, col)) ++end;
            emit(*b.grid.LetterAt(row, col), row, col, end - 1, col);
            row = end;
        }
}

// Three pieces that fly apart when the wall breaks.
json PlaceBreakableWall(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    json pieces = json::array();
    for (int i = 0; i < 3; ++i)
        pieces.push_back(Look("piece" + std::to_string(i), {(i - 1) / 3.0, 0, 0}, {1 / 3.0, 1, 1}, kBox, MaterialOr(l, "Brick")));
    json o = Obj(b.Unique(l.name), b.grid.Position(static_cast<double>(row), static_cast<double>(col), b.HeightOf(l) / 2),
                 json::array({Comp("BoxCollider"), Comp("NavMeshObstacle")}), std::move(pieces));
    o["scale"] = {b.level.tile, b.HeightOf(l), l.thickness};
    if (b.grid.AlongZ(row, col)) o["rotation"] = {0, 90, 0};
    return o;
}

json PlaceDoor(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    const double r = static_cast<double>(row), c = static_cast<double>(col);
    return l.tag.empty()        ? HingedDoor(l, r, c, b)
           : !b.level.roster    ? TaggedDoor(l, r, c, b)
           : l.swingNorth       ? NorthSwingingRosterDoor(l, r, c, b)
           : l.hinged           ? HingedRosterDoor(l, r, c, b)
                                : RosterDoor(l, r, c, b);
}

}  // namespace game::levels
