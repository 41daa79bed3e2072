#pragma once
// Level files: a story level written as TOML, with a floor plan drawn as text and a legend, and
// expanded when the scene loads into the objects of a joystick level (the shared level frame, the
// hero, his controls and HUD, and what the plan holds).
//
//   [level]
//   intro = 2.0                # seconds of intro before the mission dialog
//   tile = 2.0                 # world units per plan character
//   wall_height = 3.0
//   frame = "scenes/LevelFrame.json"   # the level frame, from the asset folder
//
//   [camera]                   # the level camera's framing of the hero, in play as in the intro
//   distance = 8.0
//   height = 7.0
//   sky = [0.45, 0.63, 0.88]   # the colour behind everything (an open sky out of doors)
//
//   [templates.Police]         # enemy kinds the spawners and the plan may use
//   tag = "PoliceMan"          # (defaults: Guard tagged "Enemy", Police tagged "PoliceMan")
//   lives = 3
//
//   [spawners.EnemySpawner2]   # wave spawner settings on the level's "Main Camera"
//   enemies = ["Police"]
//   eneCount = 2
//
//   [hero]                     # HeroController references by object name (defaults: "Rod", "Cell door", ...)
//   door = "Cell door"
//   tools = ["WallBreak"]      # tools in hand from the start, by fight button (Rod, WallBreak, Key)
//
//   [legend]                   # letters of the plan (added to or replacing the default legend)
//   "c" = { kind = "enemy", name = "Cellmate", template = "Guard" }
//
//   [plan]                     # the floor plan, one character per tile, north at the top
//   rows = '''
//   #########
//   #H.c.|..#
//   #########
//   '''
//
// Kinds of the legend: floor, cell (floor of a cell), wall, breakable (a wall tagged "Wall"),
// door (a door with a tag: "Door", "MDoor", "MDoor2", ...), spawn (a point tagged "CellMate" or
// "PolicePos"), pickup (an item with a tag: "Rod", "Cash", ...), enemy (a foe from a template),
// marker (a named object, a lamp or a note), hero (where the hero starts; exactly one). Every
// kind but the space stands on floor. A letter may say `hidden = true` (left hidden for the
// level's rules to show), `name`, `tag`, `material`, `template`, `lives`, `awake`, and a breakable
// wall its `thickness` (0.5; a broken wall thinner than the hero's step can be walked over). A
// wall or breakable wall may have its own `height` (a parapet lower than the level's walls).
//
// The roster set-up ([level] setup = "roster") builds a melee level instead: the roster hero
// (`heroattack`) as "Player", his punch, kick, rod, hammer and key buttons under
// "controllers/Btns" ("punchBtn", "kickbtn", "stickbtn", "hammerbtn", "keybtn"), the item
// components (`Items`, `RodItem`, `KeyItem`, `HammerItem`, `CashItem`) on the "Main Camera", and
// one melee enemy per roster slot, named "Enemy1" … "Enemy11", tagged "Enemy", with its member
// (`attacking`, `attacking2` …) switched off for the scene's set-up to switch on (`awake = true`
// switches it on) and a `CharterScript` walking its patrol path. It adds the letters 1 … 9 (the
// roster enemies of those slots), O (a lock tagged "DoorKey") and changes $ to the pickup "cash",
// hidden until the items show it. Two more kinds: roster (`slot = N`, an enemy of slot N up to 11)
// and waypoint (`slot = N`, a point of slot N's patrol, in reading order). A roster enemy may be
// `hidden = true` (brought in later, by the alarm), a roster door `hinged = true` (hung on its west
// or north edge, so that the key's turn swings it open to the south or west; with `swing = "north"`
// it stands at its east or south edge, reaches all but 0.7 across and swings north or east, which
// needs a tile of 2.5 or more), and [hero] tools = ["Key"] puts a tool in
// the roster hero's hand with its button showing. Objects named "alarm", "warning", "warningsound"
// and "Enemy1fake" … "Enemy3fake" among the [[objects]] become the hero's alarm references.
//
//   [roster]
//   speed = 2.5                # the melee enemies' chase speed
//   items = ["RodItem", "KeyItem"]   # the item components the "Main Camera" carries (default: all five)
//
// Any other scene object, as scene files write it, is added as it stands:
//
//   [[objects]]
//   template = "Helicopter"
//   position = [0, 12, 20]
//
// A hero reference of [hero] may name one of them (a group the level's rules reveal, say).
//
// Errors name the file, the line and what is wrong.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"

namespace game {

class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The scene file (JSON, as scene files are written) that a level file expands into.
nlohmann::json ExpandLevelText(std::string_view toml, const std::string& file, const std::filesystem::path& assetFolder);
nlohmann::json ExpandLevelFile(const std::filesystem::path& file, const std::filesystem::path& assetFolder);

// A build-order builder: reads and expands the level file on every load.
engine::SceneBuilder LevelFromFile(std::filesystem::path file, std::filesystem::path assetFolder);

}  // namespace game
