#pragma once
// Which model file draws which prop: doors, breakable walls, furniture, lamps, the yard's pieces,
// vehicles and machines, by the names the levels and scenes give them (a number such as " (2)"
// left off), and the pickups. Only the picture changes: the game's objects, their names and tags
// stay as the rules put them.
#include <span>
#include <string_view>

#include "engine/assets/Assets.h"

namespace desktop {

// How a prop's model takes the place of the shapes it stands in for.
enum class PropFit {
    Stretch,  // its box fills the box those shapes fill (a fence as long as its tile, a door its doorway)
    Keep,     // as large as fits in that box with its proportions kept, on the box's floor, centred
    AsMade,   // in the prop's own frame, in metres, as it was made (vehicles)
};

struct PropModel {
    std::string_view object;    // the object's name, without its number
    std::string_view material;  // only when its shape wears this material (empty: any)
    std::string_view model;     // the file in the models folder, without ".glb"
    PropFit fit;
    engine::MaterialLook look = engine::MaterialLook::Matte;
    engine::MaterialSurface surface = engine::MaterialSurface::None;  // a texture under the vertex colours
    bool tinted = false;        // wears its largest shape's colour (a car's paint)
};

// The row for an object of this name whose shape wears `material`; nullptr when it has none.
const PropModel* FindPropModel(std::string_view objectName, std::string_view material);
std::span<const PropModel> PropModelTable();

// The nodes of a model that follow the game's parts of the same name (a rotor that turns, a wall's
// pieces that burst); the rest of a model stands still in the prop's frame.
std::span<const std::string_view> MovingNodesOf(std::string_view model);

// Node names a model may use: the hinge side of a door (it is drawn on the side the door swings
// about), and the lit parts of a lamp (drawn in their own colour, unshaded; the name begins so).
inline constexpr std::string_view kHingeNode = "Hinge";
inline constexpr std::string_view kGlowNode = "Glow";

// The pickups drawn from models, by the names the level files give them.
inline constexpr std::string_view kPickups[] = {"Rod", "Hammer", "Key", "Cash", "Notes"};
// The pickup model for an object of this name ("Key (2)", the roster levels' "cash"), empty for
// an object that is no pickup.
std::string_view PickupOf(std::string_view objectName);

// "Bunk (3)" is a "Bunk".
std::string_view WithoutNumber(std::string_view objectName);

}  // namespace desktop
