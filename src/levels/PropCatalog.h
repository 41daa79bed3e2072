#pragma once
// The props a level file may place: furniture, fittings and yard pieces, each a group of shapes
// that only shows, and a box collider where it stands in the way. Props carry no tags: nothing
// the rules look for is a prop.
#include <string>
#include <string_view>
#include <vector>

namespace game::levels {

struct PropShape {
    int shape;               // as scene files write it
    const char* material;
    double at[3];            // its middle: x across, y up, z from the prop's back (see PropKind::backed)
    double size[3];          // a cylinder's y is half its length
    double turn[3] = {0, 0, 0};  // degrees about x, y, z
    bool fromCeiling = false;    // y counts down from the level's wall height
    bool spansTile = false;      // as long as the tile is wide (a box's x, a cylinder's y)
};

struct PropKind {
    std::string_view kind;  // as level files name it
    std::string_view name;  // its objects' name
    bool backed;            // z counts from the tile's north edge (its back to a wall), else from its middle
    std::vector<PropShape> shapes;
    bool blocks = false;    // stands in the way: a box collider of `box` (centre, size; z as the shapes')
    double box[6] = {0, 0, 0, 0, 0, 0};
};

// The prop of this kind; nullptr for none.
const PropKind* FindPropKind(std::string_view kind);
// The kinds, for error messages: "bed, bunk, ...".
std::string PropKindList();

}  // namespace game::levels
