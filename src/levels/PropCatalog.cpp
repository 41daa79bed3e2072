/*
 * Holds the props as plain data and finds them by kind. Repetitive props get their shapes from
 * small functions, the others are written out in the table. The table is built at the first lookup
 * and then stays unchanged, so a builder can keep a pointer to a row while it makes scene JSON
 * from it. Places are in the prop's own space: for a backed prop, z grows from the wall into the
 * room.
 */
#include "levels/PropCatalog.h"

#include "levels/LevelDescription.h"

namespace game::levels {

namespace {

// The rows below are filled by position, so a field put between those of PropShape or PropKind
// would shift their values.
constexpr int B = kBox, S = kSphere, C = kCylinder;

// A bed's frame, mattress, pillow and blanket at `y` (the top of its frame).
void AddBunk(std::vector<PropShape>& s, double y) {
    // The layers stack from `y`: the frame ends there and the mattress fills the next 0.16. Pillow
    // and blanket sink 0.01 or less into it, so no gap shows. With y = 0.42 the mattress ends at
    // 0.58.
    s.push_back({B, "Steel", {0, y - 0.04, 0.45}, {1.9, 0.08, 0.86}});
    s.push_back({B, "Mattress", {0, y + 0.08, 0.45}, {1.82, 0.16, 0.78}});
    s.push_back({B, "White", {-0.68, y + 0.2, 0.45}, {0.34, 0.1, 0.6}});
    s.push_back({B, "Blanket", {0.3, y + 0.17, 0.46}, {1.18, 0.03, 0.8}});
}

std::vector<PropShape> Bunk(bool twoHigh) {
    // The posts are centred at half this height so that they stand on the floor: 1.75 gives a
    // middle of 0.875 and a span from 0 to 1.75.
    const double top = twoHigh ? 1.75 : 0.75;
    std::vector<PropShape> s;
    for (double x : {-0.92, 0.92})
        for (double z : {0.05, 0.85}) s.push_back({B, "Steel", {x, top / 2, z}, {0.06, top, 0.06}});
    AddBunk(s, 0.42);
    if (twoHigh) {
        // The upper frame's underside is at 1.30 and the lower blanket ends near 0.61, which
        // leaves about 0.7 between the bunks.
        AddBunk(s, 1.38);
        s.push_back({B, "Steel", {0.6, 1.64, 0.86}, {0.7, 0.05, 0.04}});  // the upper bunk's rail
    }
    return s;
}

std::vector<PropShape> Lockers() {
    std::vector<PropShape> s;
    for (double x : {-0.52, 0.0, 0.52}) {
        s.push_back({B, "LockerBlue", {x, 0.95, 0.26}, {0.5, 1.9, 0.5}});
        // A body's front is at z 0.51 (0.26 + 0.25). The strips are 0.01 thick and centred at
        // 0.515 to lie on that front, so a deeper body needs them moved too. This one runs down
        // the body's middle and makes one box look like two doors.
        s.push_back({B, "Black", {x, 0.95, 0.515}, {0.02, 1.8, 0.01}});  // the gap between doors
        s.push_back({B, "Black", {x, 1.6, 0.515}, {0.3, 0.03, 0.01}});   // vents
        s.push_back({B, "Black", {x, 1.5, 0.515}, {0.3, 0.03, 0.01}});
        s.push_back({B, "Steel", {x + 0.16, 1.0, 0.53}, {0.04, 0.16, 0.04}});
    }
    return s;
}

std::vector<PropShape> Stairs() {  // a flight up along the wall, from west to east
    std::vector<PropShape> s;
    // Ten steps 0.2 wide fill x from -1 to 1, and the last is 3.0 high. The flight's collider in
    // the table has the same outline but is a single box, so it blocks as a whole, not step by
    // step.
    for (int i = 0; i < 10; ++i) {
        const double h = 0.3 * (i + 1);
        // A step is a column from the floor, not a slab: i = 3 has h = 1.2 and its middle at 0.6.
        s.push_back({B, "DarkConcrete", {-0.9 + 0.2 * i, h / 2, 0.55}, {0.2, h, 1.1}});
        // The mark lies on the step's lower, west edge: step 0 starts at x -1 and its mark covers
        // -1.01 to -0.97. It stands out a little, or the step would hide it.
        s.push_back({B, "Yellow", {-0.99 + 0.2 * i, h + 0.005, 1.06}, {0.04, 0.02, 0.06}});  // a step's nosing mark
    }
    s.push_back({B, "Steel", {0.1, 2.2, 1.1}, {2.2, 0.05, 0.05}, {0, 0, 52}});  // the hand rail
    s.push_back({B, "Steel", {-0.85, 0.75, 1.1}, {0.05, 1.4, 0.05}});
    return s;
}

std::vector<PropShape> MessTable() {
    // The legs end at 0.74, just inside the top, whose underside is at 0.73, so the two join
    // without a gap.
    std::vector<PropShape> s = {{B, "Wood", {0, 0.76, 0}, {1.8, 0.06, 0.8}}};
    for (double x : {-0.8, 0.8}) s.push_back({B, "Steel", {x, 0.37, 0}, {0.06, 0.74, 0.6}});
    for (double z : {-0.68, 0.68}) {
        s.push_back({B, "Wood", {0, 0.45, z}, {1.8, 0.05, 0.3}});
        for (double x : {-0.75, 0.75}) s.push_back({B, "Steel", {x, 0.22, z}, {0.05, 0.44, 0.2}});
    }
    // The sign of x picks the side: the tray at -0.5 goes to z -0.18, the other two to 0.18. Trays
    // are 0.4 wide, so two on one side need middles more than 0.4 apart.
    for (double x : {-0.5, 0.1, 0.6}) s.push_back({B, "Steel", {x, 0.8, 0.18 * (x > 0 ? 1 : -1)}, {0.4, 0.02, 0.28}});  // trays
    return s;
}

std::vector<PropShape> Fence() {  // a wire fence along the tile's middle, barbed on top
    // A last `true` stretches a row to the tile, replacing the wire's 2.0 and the cylinders' 1.0.
    // Cylinders stand along y, so those are turned 90 degrees about z, and their stretched length
    // runs across the tile. The row without it is the upright post: half length 1.3 around 1.3,
    // from 0 to 2.6.
    return {{B, "Wire", {0, 1.25, 0}, {2.0, 2.3, 0.03}, {}, false, true},
            {C, "Steel", {0, 2.45, 0}, {0.06, 1.0, 0.06}, {0, 0, 90}, false, true},
            {C, "Steel", {0, 0.1, 0}, {0.06, 1.0, 0.06}, {0, 0, 90}, false, true},
            {C, "Steel", {0, 1.3, 0}, {0.08, 1.3, 0.08}},
            {C, "Bars", {0, 2.62, 0.08}, {0.1, 1.0, 0.1}, {0, 0, 90}, false, true}};
}

std::vector<PropShape> WatchTower() {
    std::vector<PropShape> s;
    // The legs end at 3.6, inside the platform, which spans 3.575 to 3.725. Parapet, glass and
    // roof follow at fixed heights, so a change to the legs has to move them as well.
    for (double x : {-0.7, 0.7})
        for (double z : {-0.7, 0.7}) s.push_back({B, "Steel", {x, 1.8, z}, {0.12, 3.6, 0.12}});
    s.push_back({B, "BlockGrey", {0, 3.65, 0}, {1.9, 0.15, 1.9}});
    s.push_back({B, "BlockGrey", {0, 4.1, 0}, {1.9, 0.8, 1.9}});
    s.push_back({B, "Glass", {0, 4.75, 0}, {1.85, 0.5, 1.85}});
    s.push_back({B, "Steel", {0, 5.1, 0}, {2.3, 0.12, 2.3}});
    s.push_back({B, "Black", {0.75, 4.9, -0.95}, {0.25, 0.2, 0.2}});
    s.push_back({S, "Lamp", {0.75, 4.9, -1.06}, {0.18, 0.18, 0.06}});
    return s;
}

std::vector<PropShape> Car() {  // a police car, nose to the east
    // The Uniform panel is 1.72 deep and the body 1.7, so it shows by 0.01 on either side; at
    // equal depth the two would share a plane and flicker. The lamps stick out of the nose, which
    // ends at x 1.9.
    std::vector<PropShape> s = {{B, "White", {0, 0.6, 0}, {3.8, 0.6, 1.7}},
                                {B, "Uniform", {0, 0.62, 0}, {1.7, 0.5, 1.72}},
                                {B, "Glass", {-0.2, 1.12, 0}, {1.9, 0.45, 1.5}},
                                {B, "White", {-0.2, 1.36, 0}, {1.7, 0.05, 1.5}},
                                {B, "Red", {-0.2, 1.45, -0.3}, {0.25, 0.12, 0.5}},
                                {B, "MenuBlue", {-0.2, 1.45, 0.3}, {0.25, 0.12, 0.5}},
                                {B, "Lamp", {1.91, 0.7, -0.55}, {0.04, 0.14, 0.3}},
                                {B, "Lamp", {1.91, 0.7, 0.55}, {0.04, 0.14, 0.3}}};
    // The turn about x lays the cylinder along z, as an axle. Its y of 0.12 is half the wheel's
    // width, and a radius of 0.33 around y 0.34 keeps it just above the ground.
    for (double x : {-1.2, 1.2})
        for (double z : {-0.8, 0.8}) s.push_back({C, "Black", {x, 0.34, z}, {0.66, 0.12, 0.66}, {90, 0, 0}});
    return s;
}

// A row that stops after its shapes keeps `blocks` false and gets no collider, as the lamps, pipes
// and hatch do. In a shape, turn, fromCeiling and spansTile follow the size, so `{}, true` means
// unturned and measured down from the ceiling. With walls 3 high, the ceiling lamp's 0.33 becomes
// y 2.67.
const std::vector<PropKind>& Catalogue() {
    // A collider need not cover all the shapes: the desk's ends at z 0.76, so the chair around z
    // 1.0 does not block. The building is a unit cube with its base at 0, so a placement's scale
    // gives its real size; its glass bands are 1.005 wide to stand out of the walls.
    static const std::vector<PropKind> kinds = {
        // A cell's fittings.
        {"bunk", "Bunk", true, Bunk(true), true, {0, 1.0, 0.45, 1.9, 2.0, 0.9}},
        {"bed", "Bed", true, Bunk(false), true, {0, 0.5, 0.45, 1.9, 1.0, 0.9}},
        {"toilet", "Toilet", true,
         {{C, "Porcelain", {0, 0.2, 0.42}, {0.4, 0.2, 0.48}},
          {C, "Black", {0, 0.41, 0.42}, {0.44, 0.015, 0.52}},
          {B, "Porcelain", {0, 0.6, 0.12}, {0.46, 0.5, 0.2}},
          {B, "Steel", {0.16, 0.88, 0.12}, {0.08, 0.04, 0.12}}},
         true, {0, 0.5, 0.36, 0.55, 1.0, 0.72}},
        {"sink", "Sink", true,
         {{B, "Porcelain", {0, 0.82, 0.22}, {0.52, 0.14, 0.42}},
          {C, "Porcelain", {0, 0.4, 0.16}, {0.14, 0.38, 0.14}},
          {B, "Steel", {0, 0.98, 0.06}, {0.05, 0.16, 0.12}},
          {B, "Glass", {0, 1.55, 0.01}, {0.44, 0.5, 0.02}}},
         true, {0, 0.5, 0.22, 0.55, 1.0, 0.45}},
        // Lights and pipes, out of the way under the ceiling.
        {"lamp", "Ceiling lamp", false,
         {{B, "Black", {-0.45, 0.15, 0}, {0.02, 0.3, 0.02}, {}, true},
          {B, "Black", {0.45, 0.15, 0}, {0.02, 0.3, 0.02}, {}, true},
          {B, "Steel", {-0.57, 0.33, 0}, {0.06, 0.1, 0.26}, {}, true},
          {B, "Steel", {0.57, 0.33, 0}, {0.06, 0.1, 0.26}, {}, true},
          {B, "Lamp", {0, 0.33, 0}, {1.1, 0.08, 0.22}, {}, true}}},
        {"wall lamp", "Wall lamp", true,
         {{B, "Steel", {0, 0.55, 0.08}, {0.3, 0.16, 0.16}, {}, true},
          {B, "Lamp", {0, 0.66, 0.1}, {0.36, 0.06, 0.16}, {}, true},
          {B, "Bars", {0, 0.7, 0.1}, {0.3, 0.02, 0.2}, {}, true}}},
        {"pipes", "Pipes", true,
         {{C, "Pipe", {0, 0.3, 0.12}, {0.16, 1.0, 0.16}, {0, 0, 90}, true, true},
          {C, "PipeRed", {0, 0.55, 0.1}, {0.1, 1.0, 0.1}, {0, 0, 90}, true, true},
          {B, "Black", {0, 0.42, 0.06}, {0.06, 0.4, 0.12}, {}, true}}},
        // Offices, the kitchen and stores.
        {"desk", "Desk", true,
         {{B, "Wood", {0, 0.76, 0.4}, {1.4, 0.06, 0.7}},
          {B, "Wood", {-0.5, 0.37, 0.4}, {0.36, 0.74, 0.64}},
          {B, "Steel", {0.66, 0.37, 0.4}, {0.05, 0.74, 0.64}},
          {B, "White", {0.25, 0.8, 0.5}, {0.3, 0.01, 0.22}, {0, 12, 0}},
          {B, "Black", {-0.25, 1.0, 0.2}, {0.5, 0.36, 0.05}},
          {B, "Black", {-0.25, 0.8, 0.25}, {0.16, 0.04, 0.14}},
          {B, "MenuBlue", {-0.25, 1.0, 0.23}, {0.44, 0.3, 0.01}},
          {B, "Black", {0.1, 0.46, 1.0}, {0.46, 0.06, 0.46}},
          {B, "Black", {0.1, 0.76, 1.22}, {0.46, 0.5, 0.05}},
          {C, "Steel", {0.1, 0.22, 1.0}, {0.05, 0.22, 0.05}}},
         true, {0, 0.5, 0.4, 1.4, 1.0, 0.72}},
        {"lockers", "Lockers", true, Lockers(), true, {0, 1.0, 0.26, 1.6, 2.0, 0.52}},
        {"cabinet", "Filing cabinet", true,
         {{B, "BlockGrey", {0, 0.65, 0.3}, {0.5, 1.3, 0.6}},
          {B, "Black", {0, 0.33, 0.605}, {0.46, 0.01, 0.01}},
          {B, "Black", {0, 0.66, 0.605}, {0.46, 0.01, 0.01}},
          {B, "Black", {0, 0.99, 0.605}, {0.46, 0.01, 0.01}},
          {B, "White", {0, 1.31, 0.3}, {0.3, 0.02, 0.4}}},
         true, {0, 0.65, 0.3, 0.55, 1.3, 0.62}},
        {"stove", "Stove", true,
         {{B, "Steel", {0, 0.45, 0.36}, {1.3, 0.9, 0.72}},
          {B, "Black", {0, 0.92, 0.36}, {1.3, 0.04, 0.72}},
          {C, "PipeRed", {-0.3, 0.95, 0.3}, {0.3, 0.01, 0.3}},
          {C, "PipeRed", {0.3, 0.95, 0.3}, {0.3, 0.01, 0.3}},
          {C, "Steel", {-0.3, 1.08, 0.3}, {0.36, 0.13, 0.36}},
          {B, "Black", {0, 0.5, 0.725}, {1.0, 0.5, 0.01}},
          {B, "Steel", {0, 0.55, 0.35}, {1.3, 0.35, 0.7}, {}, true}},
         true, {0, 0.5, 0.36, 1.3, 1.0, 0.74}},
        {"counter", "Counter", true,
         {{B, "Wood", {0, 0.44, 0.32}, {1.9, 0.88, 0.64}},
          {B, "TilesWhite", {0, 0.9, 0.33}, {1.92, 0.05, 0.66}},
          {B, "Black", {0, 0.5, 0.645}, {0.01, 0.8, 0.01}},
          {C, "Steel", {-0.5, 1.0, 0.35}, {0.3, 0.08, 0.3}},
          {B, "Steel", {0.3, 0.93, 0.35}, {0.4, 0.02, 0.3}},
          {B, "Wood", {0.0, 1.8, 0.16}, {1.8, 0.04, 0.3}},
          {C, "White", {-0.3, 1.9, 0.16}, {0.12, 0.07, 0.12}},
          {C, "White", {0.0, 1.9, 0.16}, {0.12, 0.07, 0.12}},
          {C, "MenuRed", {0.4, 1.92, 0.16}, {0.14, 0.09, 0.14}}},
         true, {0, 0.5, 0.33, 1.92, 1.0, 0.66}},
        {"stairs", "Stair flight", true, Stairs(), true, {0, 1.5, 0.55, 2.0, 3.0, 1.1}},
        {"mess table", "Mess table", false, MessTable(), true, {0, 0.5, 0, 1.8, 1.0, 1.6}},
        {"shelf", "Shelf", true,
         {{B, "Steel", {-0.8, 1.0, 0.25}, {0.05, 2.0, 0.5}},
          {B, "Steel", {0.8, 1.0, 0.25}, {0.05, 2.0, 0.5}},
          {B, "Steel", {0, 0.3, 0.25}, {1.6, 0.04, 0.5}},
          {B, "Steel", {0, 1.0, 0.25}, {1.6, 0.04, 0.5}},
          {B, "Steel", {0, 1.7, 0.25}, {1.6, 0.04, 0.5}},
          {B, "Cardboard", {-0.4, 0.5, 0.25}, {0.5, 0.36, 0.4}},
          {B, "Cardboard", {0.25, 0.47, 0.25}, {0.4, 0.3, 0.4}},
          {C, "PipeRed", {-0.5, 1.15, 0.25}, {0.12, 0.13, 0.12}},
          {C, "PipeRed", {-0.3, 1.15, 0.25}, {0.12, 0.13, 0.12}},
          {C, "White", {0.3, 1.15, 0.25}, {0.14, 0.13, 0.14}},
          {B, "Cardboard", {0.2, 1.88, 0.25}, {0.8, 0.32, 0.4}}},
         true, {0, 1.0, 0.25, 1.65, 2.0, 0.52}},
        {"crates", "Crates", false,
         {{B, "Wood", {-0.25, 0.4, 0}, {0.8, 0.8, 0.8}},
          {B, "Wood", {0.45, 0.3, 0.15}, {0.6, 0.6, 0.6}, {0, 20, 0}},
          {B, "Wood", {-0.2, 1.1, 0.05}, {0.6, 0.6, 0.6}, {0, -12, 0}}},
         true, {0.05, 0.7, 0.05, 1.5, 1.4, 1.1}},
        {"bench", "Bench", true,
         {{B, "Wood", {0, 0.45, 0.25}, {1.7, 0.06, 0.4}},
          {B, "Steel", {-0.7, 0.22, 0.25}, {0.06, 0.44, 0.36}},
          {B, "Steel", {0.7, 0.22, 0.25}, {0.06, 0.44, 0.36}}},
         true, {0, 0.35, 0.25, 1.7, 0.7, 0.42}},
        // The yard, the roof and the gate.
        {"fence", "Fence", false, Fence(), true, {0, 1.3, 0, 2.0, 2.6, 0.15}},
        {"watch tower", "Watch tower", false, WatchTower(), true, {0, 2.6, 0, 1.9, 5.2, 1.9}},
        {"floodlight", "Floodlight", false,
         {{C, "Steel", {0, 2.0, 0}, {0.12, 2.0, 0.12}},
          {B, "Black", {0, 4.05, -0.1}, {0.6, 0.35, 0.25}},
          {B, "Lamp", {0, 4.05, -0.23}, {0.5, 0.26, 0.02}}},
         true, {0, 1.0, 0, 0.3, 2.0, 0.3}},
        {"car", "Police car", false, Car(), true, {0, 0.75, 0, 3.9, 1.5, 1.8}},
        {"barrel", "Barrel", false,
         {{C, "PipeRed", {0, 0.45, 0}, {0.56, 0.45, 0.56}},
          {C, "Black", {0, 0.91, 0}, {0.5, 0.01, 0.5}}},
         true, {0, 0.45, 0, 0.56, 0.9, 0.56}},
        {"vent", "Roof vent", false,
         {{B, "Steel", {0, 0.35, 0}, {0.9, 0.7, 0.9}},
          {B, "Black", {0, 0.5, 0.455}, {0.7, 0.3, 0.01}},
          {C, "Steel", {0, 0.85, 0}, {0.5, 0.15, 0.5}},
          {C, "Black", {0, 1.02, 0}, {0.55, 0.02, 0.55}}},
         true, {0, 0.5, 0, 0.95, 1.0, 0.95}},
        {"hatch", "Roof hatch", false,  // low enough to walk over
         {{B, "DarkConcrete", {0, 0.04, 0}, {1.5, 0.08, 1.5}},
          {B, "Steel", {0, 0.09, 0}, {1.1, 0.04, 1.1}},
          {B, "Black", {0.4, 0.115, 0}, {0.06, 0.02, 0.5}}}},
        {"gate post", "Gate post", false,
         {{B, "BlockGrey", {0, 2.5, 0}, {1.2, 5.0, 1.2}},
          {B, "Concrete", {0, 5.1, 0}, {1.4, 0.2, 1.4}},
          {S, "Lamp", {0, 5.4, 0}, {0.4, 0.4, 0.4}}},
         true, {0, 2.5, 0, 1.2, 5.0, 1.2}},
        {"barbed wire", "Barbed wire", false,
         {{C, "Bars", {0, 0.14, 0}, {0.26, 1.0, 0.26}, {0, 0, 90}, false, true},
          {C, "Steel", {0, 0.3, 0.08}, {0.04, 1.0, 0.04}, {0, 0, 90}, false, true},
          {C, "Steel", {0, 0.3, -0.08}, {0.04, 1.0, 0.04}, {0, 0, 90}, false, true}}},
        {"holds", "Climbing holds", true,
         {{B, "Yellow", {-0.3, 0.4, 0.04}, {0.14, 0.1, 0.08}},
          {B, "MenuRed", {0.25, 0.8, 0.04}, {0.12, 0.12, 0.08}, {0, 0, 30}},
          {B, "MenuBlue", {-0.2, 1.25, 0.04}, {0.16, 0.1, 0.08}},
          {B, "Yellow", {0.3, 1.65, 0.04}, {0.12, 0.12, 0.08}, {0, 0, 45}},
          {B, "MenuRed", {-0.25, 2.05, 0.04}, {0.14, 0.1, 0.08}},
          {B, "MenuBlue", {0.2, 2.45, 0.04}, {0.12, 0.14, 0.08}},
          {B, "Yellow", {-0.1, 2.8, 0.04}, {0.16, 0.1, 0.08}},
          {B, "White", {0, 0.01, 0.5}, {1.4, 0.02, 1.0}}}},
        {"ground", "Ground", false,
         {{B, "Grass", {0, -0.1, 0}, {160, 0.2, 160}},
          {B, "Asphalt", {0, 0.01, 0}, {8, 0.02, 160}},
          {B, "Yard", {0, 0.01, 0}, {160, 0.02, 6}}}},
        {"building", "Jail block", false,
         {{B, "BlockGrey", {0, 0.5, 0}, {1, 1, 1}},
          {B, "Glass", {0, 0.5, 0}, {1.005, 0.02, 1.005}},
          {B, "Glass", {0, 0.3, 0}, {1.005, 0.02, 1.005}},
          {B, "Glass", {0, 0.7, 0}, {1.005, 0.02, 1.005}}}},
    };
    // The static is filled once and is const, so pointers to its rows stay valid until the program
    // ends.
    return kinds;
}

}  // namespace

// The match is exact, case and spaces included, and the first row wins, so a second row of the
// same kind would never be found.
const PropKind* FindPropKind(std::string_view kind) {
    for (const PropKind& p : Catalogue())
        if (p.kind == kind) return &p;
    return nullptr;
}

std::string PropKindList() {
    std::string list;
    // The separator goes before each kind but the first, so none is left at the end. The order is
    // the table's: bunk, bed, toilet.
    for (const PropKind& p : Catalogue()) list += (list.empty() ? "" : ", ") + std::string(p.kind);
    return list;
}

}  // namespace game::levels
