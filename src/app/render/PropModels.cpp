/*
 * Maps the names of level objects to models, and models to the nodes in them that move. A lookup
 * first strips the copy number from the name, then finds the name's first row through a hash
 * index, then walks the neighbouring rows until one accepts the material. The tables are
 * compile-time constants and the index is built once from them, so results can be kept for the
 * whole run without copying. PickupOf stands apart from the model table and shares just the name
 * stripping.
 */
#include "render/PropModels.h"

#include <string>
#include <unordered_map>

namespace desktop {

namespace {

using engine::MaterialLook;
using engine::MaterialSurface;
constexpr PropFit kStretch = PropFit::Stretch, kKeep = PropFit::Keep, kAsMade = PropFit::AsMade;
constexpr MaterialLook kMatte = MaterialLook::Matte, kShiny = MaterialLook::Shiny;

// Rows of the same name stand together, the one for a material first.
constexpr PropModel kTable[] = {
    // Doors, on the doorway's leaf: the cells' bars, steel doors, locked ones with a padlock, gates.
    {"Cell door", "", "CellDoor", kStretch, kShiny},
    {"Cell 900 door", "", "CellDoor", kStretch, kShiny},
    {"Lock door", "Bars", "LockedCellDoor", kStretch, kShiny},
    {"Lock door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Locked door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room 10 door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room # 12 lock", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room 103 door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room 111 door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room 204 door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Stair door", "", "LockedDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Door", "", "SteelDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Block door", "", "SteelDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room # 101 door", "", "SteelDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Room 1000 door", "", "SteelDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Gate # 204", "", "SteelDoor", kStretch, kShiny, MaterialSurface::Steel},
    {"Main gate", "", "Gate", kStretch, kShiny},
    {"Main Gate", "", "Gate", kStretch, kShiny},
    {"Gate # 100", "", "Gate", kStretch, kShiny},
    // Breakable walls: cracked brick in three pieces, which burst apart.
    {"Breakable wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Room wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Next room wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Prisoners room wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Room 104 wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Room 111 wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    {"Room 199 wall", "", "BreakableWall", kStretch, kMatte, MaterialSurface::Cracked},
    // Furniture and fittings (the level files' props).
    {"Bunk", "", "Bunk", kStretch},
    {"Bed", "", "Bed", kStretch},
    {"Toilet", "", "Toilet", kStretch, kShiny},
    {"Sink", "", "Sink", kStretch, kShiny},
    {"Desk", "", "Desk", kStretch},
    {"Lockers", "", "Lockers", kStretch, kShiny},
    {"Filing cabinet", "", "FilingCabinet", kStretch, kShiny},
    {"Ceiling lamp", "", "CeilingLamp", kStretch, kShiny},
    {"Wall lamp", "", "WallLamp", kStretch, kShiny},
    {"Pipes", "", "Pipes", kStretch, kShiny},
    {"Stove", "", "Stove", kStretch, kShiny},
    {"Counter", "", "Counter", kStretch},
    {"Mess table", "", "MessTable", kStretch},
    {"Shelf", "", "Shelf", kStretch},
    {"Crates", "", "Crates", kStretch},
    {"Bench", "", "Bench", kStretch},
    {"Barrel", "", "Barrel", kStretch, kShiny},
    {"Stair flight", "", "Stairs", kStretch, kMatte, MaterialSurface::Concrete},
    // The yard, the roof and the gate.
    {"Floodlight", "", "Floodlight", kStretch, kShiny},
    {"Fence", "", "Fence", kStretch, kShiny},
    {"Barbed wire", "", "BarbedWire", kStretch, kShiny},
    {"Watch tower", "", "WatchTower", kStretch},
    {"Tower", "", "WatchTower", kStretch},
    {"Searchlight", "", "Searchlight", kKeep, kShiny},
    {"Gate post", "", "GatePost", kStretch},
    {"Roof vent", "", "RoofVent", kStretch, kShiny},
    {"Roof hatch", "", "RoofHatch", kStretch, kShiny},
    {"Climbing holds", "", "ClimbingHolds", kStretch},
    {"DP", "", "ClimbPoint", kAsMade},  // where the climb starts: a lit zone at the climbing wall's foot
    // Vehicles and machines.
    {"Police car", "", "PoliceCar", kStretch, kShiny},
    {"Car", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Car1", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Car2", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Car3", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Car4", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Car5", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"DummyCar1", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"DummyCar2", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"DummyCar3", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"DummyCar4", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"DummyCar5", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"ParkedCar", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Passing car", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"TrafficCar1", "", "Car", kAsMade, kShiny, MaterialSurface::None, true},
    {"Bike", "", "Bike", kAsMade, kShiny},
    {"Helicopter", "", "Helicopter", kAsMade, kShiny},
    {"Gun", "", "Gun", kStretch, kShiny},  // the bonus yard hero's
    {"Turret1", "", "Turret", kStretch, kShiny},
    {"Turret2", "", "Turret", kStretch, kShiny},
    {"Machine1", "", "GrenadeLauncher", kStretch, kShiny, MaterialSurface::None, true},
    {"Machine2", "", "GrenadeLauncher", kStretch, kShiny, MaterialSurface::None, true},
    {"Machine3", "", "GrenadeLauncher", kStretch, kShiny, MaterialSurface::None, true},
    {"Machine4", "", "GrenadeLauncher", kStretch, kShiny, MaterialSurface::None, true},
    {"Turret", "", "LauncherHead", kStretch, kShiny},  // the launchers' turning head
    // The bonus yard's scenery.
    {"Fan1", "", "Fan", kStretch, kShiny},
    {"Fan2", "", "Fan", kStretch, kShiny},
    {"Flag", "", "Flag", kStretch},
    {"Target0", "", "Target", kStretch},
    {"Target1", "", "Target", kStretch},
    {"Target2", "", "Target", kStretch},
    {"Crate", "", "Crate", kStretch, kMatte, MaterialSurface::Wood},
};

// The nodes of one model that move by themselves. The names must fill the array from the front
// without gaps, because MovingNodesOf stops at the first empty one.
struct MovingNodes {
    std::string_view model;
    // Four is the most a model can have here; a fifth name in a row would not compile until this
    // size grows.
    std::string_view nodes[4];
};
// The model names must match those in the rows of kTable letter for letter, as they are compared
// whole.
constexpr MovingNodes kMoving[] = {
    {"BreakableWall", {"piece0", "piece1", "piece2"}},
    {"Helicopter", {"Fighter", "Rotor", "BigFan", "TailFan"}},
    {"Car", {"Wheel1", "Wheel2", "Wheel3", "Wheel4"}},
    {"Bike", {"FrontWheel", "BackWheel"}},
};

// The first row of each name.
const std::unordered_map<std::string_view, std::size_t>& FirstRows() {
    // Built on the first call, by a lambda run on the spot, and only read afterwards.
    static const auto rows = [] {
        std::unordered_map<std::string_view, std::size_t> first;
        // emplace leaves an existing key alone, so a later row of the same name does not replace
        // the first. The keys are views of the table's own strings, which live as long as the
        // program.
        for (std::size_t i = 0; i < std::size(kTable); ++i) first.emplace(kTable[i].object, i);
        return first;
    }();
    return rows;
}

}  // namespace

// Cuts the ending that level files give to repeated objects: "Fence (3)" becomes "Fence", while
// "Room # 12 lock" comes back whole. The result is a view into the caller's text and lives no
// longer than that text does.
std::string_view WithoutNumber(std::string_view objectName) {
    // Searches from the end, so just the last " (" counts. An empty name finds none and returns
    // before back(), which must not be called on an empty view.
    if (const auto open = objectName.rfind(" ("); open != std::string_view::npos && objectName.back() == ')')
        return objectName.substr(0, open);
    return objectName;
}

// Picks the row for an object, or null when no row fits. "Lock door (2)" with the material "Bars"
// is looked up as "Lock door" and gets the LockedCellDoor row; with another material the search
// goes on to the next row of that name. Case counts, which is why "Main gate" and "Main Gate" each
// have a row.
const PropModel* FindPropModel(std::string_view objectName, std::string_view material) {
    const std::string_view name = WithoutNumber(objectName);
    const auto first = FirstRows().find(name);
    if (first == FirstRows().end()) return nullptr;
    // Stops at the first row with another name, so a row placed away from its namesakes would not
    // be found. A row without a material accepts any, so it has to come after the rows that ask
    // for one, or it would hide them.
    for (std::size_t i = first->second; i < std::size(kTable) && kTable[i].object == name; ++i)
        if (kTable[i].material.empty() || kTable[i].material == material) return &kTable[i];
    return nullptr;
}

// The whole table in its written order, for callers that need each row and not one object's.
std::span<const PropModel> PropModelTable() { return kTable; }

// The names come as a view into kMoving, so nothing is allocated and the span stays valid.
std::span<const std::string_view> MovingNodesOf(std::string_view model) {
    for (const MovingNodes& m : kMoving) {
        if (m.model != model) continue;
        // Counts the filled slots: BreakableWall gives 3, Bike 2. Helicopter fills all four, and
        // there the size check ends the loop before it reads past the array.
        std::size_t n = 0;
        while (n < std::size(m.nodes) && !m.nodes[n].empty()) ++n;
        return {m.nodes, n};
    }
    // A model with no row here has no moving nodes, which is an empty span and not an error.
    return {};
}

// Reduces an object's name to the pickup's own name, or to an empty view when it is no pickup. The
// result never points into the caller's text, so it may outlive `objectName`.
std::string_view PickupOf(std::string_view objectName) {
    objectName = WithoutNumber(objectName);
    // The levels write this pickup in two ways; both must end as one name, so "cash (3)" gives
    // "Cash".
    if (objectName == "cash") return "Cash";
    for (std::string_view pickup : kPickups)
        if (pickup == objectName) return pickup;
    return {};
}

}  // namespace desktop
