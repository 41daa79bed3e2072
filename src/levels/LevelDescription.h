#pragma once
// A level file as the reader leaves it: plain data (settings, legend, plan, extra objects), each
// piece with the place in the file it came from, for the builders to turn into scene objects.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::levels {

// Shapes as scene files write them.
constexpr int kBox = 0, kSphere = 1, kCylinder = 3, kQuad = 4;

// Where something stands in the level file (1-based; line 0: nowhere in particular).
struct SourcePos {
    std::size_t line = 0, column = 0;
};

enum class Kind { Floor, Cell, Wall, Breakable, Door, Spawn, Pickup, Enemy, Marker, Hero, Roster, Waypoint, Prop };

// What a letter of the plan stands for.
struct Letter {
    Kind kind = Kind::Floor;
    std::string name, tag, material, templ;
    bool hidden = false, awake = false;
    int lives = 0;            // 0: the template's
    int shape = kBox;
    int slot = 0;             // roster, waypoint: the roster slot
    double thickness = 0.5;   // of a breakable wall
    bool hinged = false;      // a roster door that turns on its edge (west or north) rather than its middle
    bool swingNorth = false;  // a hinged roster door hung to swing north (east in a wall along z)
    double height = 0;        // of a wall or breakable wall; 0: the level's wall height
    std::string prop;         // a prop: its kind in the prop catalogue
    double turn = 0;          // a prop: degrees about the vertical (0: its back to the north)
    bool turnGiven = false;   // a prop without a turn puts its back to a wall beside it
    bool cellFloor = false;   // a prop standing on a cell's floor
    std::string label;        // a marker: words written on the floor where it lies ("Room # 5")
    SourcePos at;             // its [legend] entry; nowhere for the default legend

    Letter() = default;
    Letter(Kind kind, std::string name = {}, std::string tag = {}, std::string material = {}, std::string templ = {},
           bool hidden = false, bool awake = false, int lives = 0, int shape = kBox)
        : kind(kind), name(std::move(name)), tag(std::move(tag)), material(std::move(material)), templ(std::move(templ)),
          hidden(hidden), awake(awake), lives(lives), shape(shape) {}
};

struct EnemyKind {
    std::string tag;
    int lives = 3;
};

struct Spawner {
    std::string type;
    std::vector<std::string> enemies;
    nlohmann::json fields = nlohmann::json::object();
};

// An [[objects]] entry: a scene object as scene files write it.
struct ExtraObject {
    nlohmann::json object;
    SourcePos at;
};

// A [[props]] entry: a prop of the catalogue at a place of the plan, which may lie between its
// cells or beyond its edges (the yard below a roof).
struct PropPlacement {
    std::string prop;
    double row = 0, col = 0;  // plan coordinates
    double turn = 0;          // degrees about the vertical
    double base = 0;          // the height it stands on
    nlohmann::json scale;     // [x, y, z], or null: its kind's own size
    bool solid = true;        // false: no collider, for scenery out of everyone's reach
    SourcePos at;
};

// The roster's item components, which the "Main Camera" carries unless [roster] items names fewer.
inline const std::vector<std::string> kItemComponents = {"Items", "RodItem", "KeyItem", "HammerItem", "CashItem"};

struct Level {
    std::string file;  // as errors name it
    float intro = 2.0f, tile = 2.0f, wallHeight = 3.0f;
    std::optional<float> typing;  // seconds per letter of the mission text; unset: the game's pace
    std::string frame = "scenes/LevelFrame.json";
    float cameraDistance = 8.0f, cameraHeight = 7.0f;
    nlohmann::json sky = {0.12, 0.13, 0.16, 1};  // [camera] sky: what the level camera shows where nothing stands
    std::map<std::string, EnemyKind> enemyKinds = {{"Guard", {"Enemy", 3}}, {"Police", {"PoliceMan", 3}}};
    std::vector<Spawner> spawners;
    std::map<std::string, std::string> heroRefs = {
        {"door", "Cell door"}, {"newmaindoor", "Main door"}, {"loc", "Lock door"}, {"rod", "Rod"},
        {"hammer", "Hammer"},  {"wallbreak", "Breakable wall"}, {"notes", "Notes"}, {"spotlightred", "Red light"}};
    std::map<std::string, SourcePos> heroRefsAt;  // the references the file names itself
    std::vector<std::string> tools;  // fight buttons of the tools the hero holds from the start
    float heroFacing = 0.0f;         // [hero] facing: degrees about the vertical (0: north, 90: east)
    std::map<char, Letter> legend;
    std::vector<std::string> plan;
    SourcePos planAt;          // the plan's first row, first column
    bool roster = false;       // [level] setup = "roster": the roster hero and enemies
    std::vector<ExtraObject> objects;
    std::vector<PropPlacement> props;
    float rosterSpeed = 2.5f;  // [roster] speed: the melee enemies' chase speed
    std::vector<std::string> rosterItems = kItemComponents;  // [roster] items: those the "Main Camera" carries

    // Where the plan's cell (row, col) is in the file.
    SourcePos CellAt(std::size_t row, std::size_t col) const { return {planAt.line + row, planAt.column + col}; }
};

}  // namespace game::levels
