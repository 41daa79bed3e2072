/*
 * Turns a level written as TOML, with a floor plan drawn in letters, into the JSON of a full
 * scene. ReadLevel checks the document and fills a Level; PlanBuilder checks the plan and turns
 * its letters into objects; the Build functions then dress a JSON level frame with cameras, HUD,
 * hero, enemies and intro. Expand fixes the order of these steps, which matters because later ones
 * look up by name what earlier ones added. Mistakes are thrown as LevelFileError, with a line of
 * the level file where one is known. LevelFromFile wraps it all as a scene builder.
 */
#include "core/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "combat/RosterSlots.h"
#include "engine/scene/SceneFile.h"

namespace game {

using nlohmann::json;

namespace {

// Enum values as scene files write them.
constexpr int kBox = 0, kSphere = 1, kCylinder = 3, kQuad = 4;
constexpr int kUpperLeft = 0, kUpperCenter = 1, kUpperRight = 2, kMiddleCenter = 4;
// The layer of everything the "Main Camera" draws over the level: HUD, dialogs, intro.
constexpr int kUiLayer = 5;
// The HUD and dialogs stand this high above the level, out of the level camera's view.
constexpr float kUiHeight = 100.0f;

// ---------------------------------------------------------------------------------------------
// Reading the TOML

struct Reader {
    std::string file;

    [[noreturn]] void Fail(const toml::node* at, const std::string& what) const {
        const auto line = at ? at->source().begin.line : 0;
        throw LevelFileError(file + ":" + std::to_string(line) + ": " + what);
    }
    // For mistakes that belong to no TOML node: a letter inside the plan string, whose line is
    // counted from planLine, or a syntax error that left no document at all.
    [[noreturn]] void FailLine(std::size_t line, const std::string& what) const {
        throw LevelFileError(file + ":" + std::to_string(line) + ": " + what);
    }

    // A missing table gives nullptr, which callers take as "keep the defaults"; a key of the wrong
    // type is an error. ReadLevel itself turns a missing [plan] into one.
    const toml::table* Table(const toml::table& parent, std::string_view key) const {
        const toml::node* n = parent.get(key);
        if (!n) return nullptr;
        if (!n->is_table()) Fail(n, "\"" + std::string(key) + "\" must be a table");
        return n->as_table();
    }
    // Refuses keys outside the list, so that a misspelt "wall_hight" stops the load at its line
    // instead of quietly leaving the default in place. A key added to a table's reader must be
    // added to its list as well.
    void Only(const toml::table& t, std::initializer_list<std::string_view> keys, const std::string& where) const {
        for (auto& [key, node] : t)
            if (std::find(keys.begin(), keys.end(), key.str()) == keys.end())
                Fail(&node, "unknown key \"" + std::string(key.str()) + "\" in " + where);
    }
    // Both ends of the range are allowed. The range holds for values from the file, not for the
    // fallback: ReadLetter passes a slot of 0 with a minimum of 1 and tests the outcome later.
    // Integers are accepted too, so `tile = 2` and `tile = 2.0` mean the same.
    double Number(const toml::table& t, std::string_view key, double fallback, double min, double max) const {
        const toml::node* n = t.get(key);
        if (!n) return fallback;
        if (!n->is_number()) Fail(n, "\"" + std::string(key) + "\" must be a number");
        const double v = n->is_integer() ? static_cast<double>(n->as_integer()->get()) : n->as_floating_point()->get();
        if (v < min || v > max)
            Fail(n, "\"" + std::string(key) + "\" must be from " + Format(min) + " to " + Format(max));
        return v;
    }
    std::string String(const toml::table& t, std::string_view key, std::string fallback) const {
        const toml::node* n = t.get(key);
        if (!n) return fallback;
        if (!n->is_string()) Fail(n, "\"" + std::string(key) + "\" must be a string");
        return n->as_string()->get();
    }
    bool Bool(const toml::table& t, std::string_view key, bool fallback) const {
        const toml::node* n = t.get(key);
        if (!n) return fallback;
        if (!n->is_boolean()) Fail(n, "\"" + std::string(key) + "\" must be true or false");
        return n->as_boolean()->get();
    }
    // Shortens the six decimals of std::to_string for messages: 0.05 comes as "0.050000" and ends
    // as "0.05"; 100 comes as "100.000000", loses its zeros up to the point, then the point
    // itself, and ends as "100".
    static std::string Format(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};

// ---------------------------------------------------------------------------------------------
// The level's description

enum class Kind { Floor, Cell, Wall, Breakable, Door, Spawn, Pickup, Enemy, Marker, Hero, Roster, Waypoint };

// The words `kind` may take in a legend entry. A new Kind needs a row here, its word in
// ReadLetter's message and a case in PlanBuilder::Place.
const std::map<std::string, Kind> kKinds = {
    {"floor", Kind::Floor}, {"cell", Kind::Cell},     {"wall", Kind::Wall},     {"breakable", Kind::Breakable},
    {"door", Kind::Door},   {"spawn", Kind::Spawn},   {"pickup", Kind::Pickup}, {"enemy", Kind::Enemy},
    {"marker", Kind::Marker}, {"hero", Kind::Hero},   {"roster", Kind::Roster}, {"waypoint", Kind::Waypoint}};

// What one plan character stands for. One struct serves all kinds, so several fields count only
// for some: `templ` for an enemy, `slot` for a roster enemy or waypoint, `shape` for a pickup or
// marker. An empty `material` lets the builder use its own choice for the kind.
struct Letter {
    Kind kind = Kind::Floor;
    std::string name, tag, material, templ;
    // `hidden` writes a placed object as inactive; floors, plain walls and spawn points ignore it.
    // `awake` decides whether an enemy's controller, or a roster enemy's member, starts enabled.
    bool hidden = false, awake = false;
    int lives = 0;  // 0: the template's
    // No legend key sets the shape: it comes from DefaultLegend, and a letter whose kind is
    // changed falls back to a box.
    int shape = kBox;
    int slot = 0;  // roster, waypoint: the roster slot
    double thickness = 0.5;  // of a breakable wall
    bool hinged = false;     // a roster door that turns on its edge (west or north) rather than its middle
    bool swingNorth = false; // a hinged roster door hung to swing north (east in a wall along z)
    double height = 0;       // of a wall or breakable wall; 0: the level's wall height

    // The second constructor is not explicit, so that the legend tables can write a letter as a
    // bare list such as {Kind::Floor}. Fields it does not take, such as `slot`, are set by name
    // afterwards.
    Letter() = default;
    Letter(Kind kind, std::string name = {}, std::string tag = {}, std::string material = {}, std::string templ = {},
           bool hidden = false, bool awake = false, int lives = 0, int shape = kBox)
        : kind(kind), name(std::move(name)), tag(std::move(tag)), material(std::move(material)), templ(std::move(templ)),
          hidden(hidden), awake(awake), lives(lives), shape(shape) {}
};

// What the letters mean when a level does not say otherwise.
std::map<char, Letter> DefaultLegend() {
    // The hidden entries (rod, hammer, notes, red light) are written inactive and stay out of
    // sight until something switches them on. The names matter as much as the looks:
    // Level::heroRefs finds "Rod", "Cell door" and others by them, so a name changed here must be
    // changed there too.
    return {
        {'.', {Kind::Floor}},
        {',', {Kind::Cell}},
        {'#', {Kind::Wall, "Wall", "", "Concrete"}},
        {'=', {Kind::Breakable, "Breakable wall", "Wall", "Brick"}},
        {'|', {Kind::Door, "Cell door", "", "Bars"}},
        {'D', {Kind::Door, "Door", "Door", "Steel"}},
        {'L', {Kind::Door, "Locked door", "MDoor", "Steel"}},
        {'H', {Kind::Hero}},
        {'C', {Kind::Spawn, "cell", "CellMate"}},
        {'P', {Kind::Spawn, "police", "PolicePos"}},
        {'E', {Kind::Enemy, "Guard", "", "", "Guard"}},
        {'G', {Kind::Enemy, "Police", "", "", "Police"}},
        {'R', {Kind::Pickup, "Rod", "Rod", "Rod", "", true, false, 0, kCylinder}},
        {'M', {Kind::Pickup, "Hammer", "Hammer", "Steel", "", true}},
        {'K', {Kind::Pickup, "Key", "Key", "Yellow"}},
        {'$', {Kind::Pickup, "Cash", "Cash", "Cash"}},
        {'N', {Kind::Marker, "Notes", "", "White", "", true, false, 0, kQuad}},
        {'S', {Kind::Marker, "Red light", "", "Alarm", "", true, false, 0, kSphere}},
    };
}

// What the roster set-up adds to (or changes in) the default legend: the roster enemies of slots
// 1 to 9, the lock, and the lower-case "cash" the roster's pickup rules look for.
std::map<char, Letter> RosterLegend() {
    // Digit n stands for slot n, so '3' places the enemy that becomes "Enemy3"; a higher slot
    // needs a legend entry of its own. Laid over the default legend, 'O' is a new letter, while
    // '$' turns from a visible "Cash" into a hidden "cash".
    std::map<char, Letter> legend;
    for (int n = 1; n <= 9; ++n) {
        Letter l{Kind::Roster};
        l.slot = n;
        legend[static_cast<char>('0' + n)] = l;
    }
    legend['O'] = {Kind::Door, "Lock door", "DoorKey", "Steel"};
    legend['$'] = {Kind::Pickup, "cash", "Cash", "Cash", "", true};
    return legend;
}

// The tag and life count of an enemy template; a plan letter's own `tag` and `lives` take
// precedence over them.
struct EnemyKind {
    std::string tag;
    int lives = 3;
};

// `type` doubles as the class name of the component on the "Main Camera". `fields` holds just the
// keys the file gives, so BuildSpawners overrides those and leaves the frame's other values alone.
struct Spawner {
    std::string type;
    std::vector<std::string> enemies;
    json fields = json::object();
};

// The roster's item components, which the "Main Camera" carries unless [roster] items names fewer.
const std::vector<std::string> kItemComponents = {"Items", "RodItem", "KeyItem", "HammerItem", "CashItem"};

// The whole level file after reading; these initial values stand for whatever the file leaves out.
// ReadLevel fills it, and from then on it is passed as const. PlanBuilder keeps a reference to it,
// so it must outlive the builder.
struct Level {
    float intro = 2.0f, tile = 2.0f, wallHeight = 3.0f;
    std::string frame = "scenes/LevelFrame.json";
    float cameraDistance = 8.0f, cameraHeight = 7.0f;
    json sky = {0.12, 0.13, 0.16, 1};  // [camera] sky: what the level camera shows where nothing stands
    std::map<std::string, EnemyKind> enemyKinds = {{"Guard", {"Enemy", 3}}, {"Police", {"PoliceMan", 3}}};
    std::vector<Spawner> spawners;
    // The HeroController field on the left, the object's name on the right. BuildHero links a
    // field when a root object of that name exists, so a level without a hammer needs no entry
    // changed. [hero] can change the names but cannot add fields.
    std::map<std::string, std::string> heroRefs = {
        {"door", "Cell door"}, {"newmaindoor", "Main door"}, {"loc", "Lock door"}, {"rod", "Rod"},
        {"hammer", "Hammer"},  {"wallbreak", "Breakable wall"}, {"notes", "Notes"}, {"spotlightred", "Red light"}};
    std::vector<std::string> tools;  // fight buttons of the tools the hero holds from the start
    std::map<char, Letter> legend = DefaultLegend();
    std::vector<std::string> plan;
    std::size_t planLine = 0;  // file line of the plan's first row
    bool roster = false;       // [level] setup = "roster": the roster hero and enemies
    std::vector<json> objects; // [[objects]]: scene objects as scene files write them, added as they stand
    float rosterSpeed = 2.5f;  // [roster] speed: the melee enemies' chase speed
    std::vector<std::string> rosterItems = kItemComponents;  // [roster] items: those the "Main Camera" carries
};

// A wall letter may stand lower (or higher) than the level's walls: a parapet, a railing.
void ReadWallHeight(const Reader& r, const toml::table& t, Letter& letter, const std::string& where) {
    if (!t.contains("height")) return;
    if (letter.kind != Kind::Wall && letter.kind != Kind::Breakable)
        r.Fail(t.get("height"), where + ": \"height\" is for a wall or breakable wall");
    // A height of 0 is out of range here because HeightOf reads 0 as "use the level's wall
    // height".
    letter.height = r.Number(t, "height", letter.height, 0.1, 20);
}

// A hinged door swings south (west in a wall along z) unless `swing = "north"` (east).
void ReadSwing(const Reader& r, const toml::table& t, Letter& letter, const std::string& where) {
    const toml::node* n = t.get("swing");
    if (!n) return;
    const std::optional<std::string> swing = n->value<std::string>();
    // value<std::string>() is empty for a number or a boolean, so this one test refuses a wrong
    // type and a wrong word alike.
    if (!swing || (*swing != "north" && *swing != "south")) r.Fail(n, where + ": \"swing\" is \"north\" or \"south\"");
    letter.swingNorth = *swing == "north";
    // Naming a swing makes the door hinged by itself, so CheckHinged applies to it as well.
    // ReadLetter reads `hinged` first, which means that `swing` wins over `hinged = false` in the
    // same entry.
    letter.hinged = true;
}

// `base` is what the letter meant so far. An entry that keeps the kind changes just the keys it
// names: 'D' with nothing but a new material is still the door named and tagged "Door". The merged
// letter is returned once it has what its kind requires.
Letter ReadLetter(const Reader& r, const toml::table& t, Letter base, const std::string& where) {
    r.Only(t, {"kind", "name", "tag", "material", "template", "hidden", "awake", "lives", "slot", "thickness", "hinged", "swing", "height"}, where);
    if (const toml::node* k = t.get("kind")) {
        if (!k->is_string()) r.Fail(k, "\"kind\" must be a string");
        auto it = kKinds.find(k->as_string()->get());
        if (it == kKinds.end())
            r.Fail(k, "unknown kind \"" + k->as_string()->get() +
                          "\" (floor, cell, wall, breakable, door, spawn, pickup, enemy, marker, hero, roster or waypoint)");
        // Another kind starts from a blank letter, or the old meaning would leak through: 'D'
        // turned into a wall would keep the name and tag "Door". Naming the same kind again
        // changes nothing.
        if (it->second != base.kind) base = Letter{it->second};
    } else if (base.name.empty() && base.kind == Kind::Floor && !t.empty()) {
        // Reached by a letter without a meaning so far, and also by '.', which is nameless floor:
        // an entry that gives '.' a material has to say kind = "floor" too. An empty table passes
        // and leaves the letter plain floor.
        r.Fail(&t, where + " needs a \"kind\"");
    }
    base.name = r.String(t, "name", base.name);
    base.tag = r.String(t, "tag", base.tag);
    base.material = r.String(t, "material", base.material);
    base.templ = r.String(t, "template", base.templ);
    base.hidden = r.Bool(t, "hidden", base.hidden);
    base.thickness = r.Number(t, "thickness", base.thickness, 0.05, 10);
    ReadWallHeight(r, t, base, where);
    base.awake = r.Bool(t, "awake", base.awake);
    base.hinged = r.Bool(t, "hinged", base.hinged);
    ReadSwing(r, t, base, where);
    base.lives = static_cast<int>(r.Number(t, "lives", base.lives, 0, 100));
    // Place sorts spawn points by these tags, "CellMate" into one list and whatever else into the
    // police list, so a misspelt tag would put the point in the wrong group without a word.
    if (base.kind == Kind::Spawn && base.tag != "CellMate" && base.tag != "PolicePos")
        r.Fail(&t, where + ": a spawn point is tagged \"CellMate\" or \"PolicePos\"");
    if (base.kind == Kind::Enemy && base.templ.empty()) r.Fail(&t, where + ": an enemy needs a \"template\"");
    // When the key is missing the fallback may be 0, which Number does not test; the check that
    // follows catches a roster enemy or waypoint left without a slot.
    base.slot = static_cast<int>(r.Number(t, "slot", base.slot, 1, kStruckSlots));
    if ((base.kind == Kind::Roster || base.kind == Kind::Waypoint) && base.slot < 1)
        r.Fail(&t, where + ": a roster enemy or waypoint needs a \"slot\" from 1 to " + std::to_string(kStruckSlots));
    // Walls, spawn points and enemies have a fallback name in PlanBuilder; these kinds have none,
    // and the hero's and items' links find them by name.
    if ((base.kind == Kind::Pickup || base.kind == Kind::Marker || base.kind == Kind::Door) && base.name.empty())
        r.Fail(&t, where + " needs a \"name\"");
    return base;
}

// Only the roster's tagged doors hang on a hinge (the cell bars always do).
void CheckHinged(const Reader& r, const toml::node& node, const Letter& l, bool roster, const std::string& letter) {
    // Place uses the hinged builders just for tagged doors of the roster set-up. Without this
    // check, `hinged` or `swing` on another letter would be read and then ignored.
    if (l.hinged && (!roster || l.kind != Kind::Door || l.tag.empty()))
        r.Fail(&node, "legend \"" + letter + "\": only a tagged door of the roster set-up may be hinged");
}

// [level] setup: "joystick" (the default) or "roster"; the roster set-up adds its legend letters.
void ReadSetup(const Reader& r, const toml::table& t, Level& level) {
    const std::string setup = r.String(t, "setup", "joystick");
    if (setup != "joystick" && setup != "roster")
        r.Fail(t.get("setup"), "unknown setup \"" + setup + "\" (joystick or roster)");
    level.roster = setup == "roster";
    // Laid over the defaults before ReadLevel comes to [legend], so the file's own entries build
    // on the roster meanings and have the last word.
    if (level.roster)
        for (auto& [letter, meaning] : RosterLegend()) level.legend[letter] = meaning;
}

// Keys that pass from the file to the spawner component's fields under the same names; ReadLevel
// refuses others except "enemies".
const std::set<std::string> kSpawnerFields = {"eneCount", "startWait", "spawnWait", "waveWait", "randomSpawnPositions"};

// The tools a hero may start with: the fight button and the tool object in his hand.
const std::map<std::string, std::string> kStartTools = {{"Rod", "rodused"}, {"WallBreak", "hammerused"}, {"Key", "keyused"}};

// Checking against kStartTools here is what lets HeroWithTools and GiveRosterTools look tools up
// with at(). That holds as long as kRosterToolsHeld and kRosterToolButtons have the same keys. A
// tool named twice does no more than one named once.
std::vector<std::string> ReadTools(const Reader& r, const toml::node& node) {
    std::vector<std::string> tools;
    if (!node.is_array()) r.Fail(&node, "\"tools\" must be a list of tool buttons (Rod, WallBreak, Key)");
    for (auto& e : *node.as_array()) {
        if (!e.is_string() || !kStartTools.count(e.as_string()->get()))
            r.Fail(&e, "\"tools\" names Rod, WallBreak or Key");
        tools.push_back(e.as_string()->get());
    }
    return tools;
}

// [camera] sky = [r, g, b]: the colour behind everything, an open sky for a level out of doors.
void ReadSky(const Reader& r, const toml::table& t, Level& level) {
    const toml::node* n = t.get("sky");
    if (!n) return;
    const toml::array* rgb = n->as_array();
    if (!rgb || rgb->size() != 3) r.Fail(n, "\"sky\" is a colour: [red, green, blue], each from 0 to 1");
    json colour = json::array();
    for (const toml::node& c : *rgb) {
        // value<double>() takes whole numbers too, so [0, 0, 1] is as good as [0.0, 0.0, 1.0]; for
        // text it is empty, which the next test refuses.
        const std::optional<double> v = c.value<double>();
        if (!v || *v < 0 || *v > 1) r.Fail(&c, "\"sky\" is a colour: [red, green, blue], each from 0 to 1");
        colour.push_back(*v);
    }
    // The file gives red, green and blue; the fourth number is alpha, kept at 1 as in the default
    // sky.
    colour.push_back(1);
    level.sky = std::move(colour);
}

// [roster] items: the item components the "Main Camera" carries, when not all five.
std::vector<std::string> ReadRosterItems(const Reader& r, const toml::node& node) {
    const std::string what = "\"items\" is a list of Items, RodItem, KeyItem, HammerItem, CashItem";
    if (!node.is_array()) r.Fail(&node, what);
    std::vector<std::string> items;
    // Order and repeats do not matter, since BuildRosterItems walks its own table and asks only
    // whether a name is in the list. An empty list is valid and leaves all five components out.
    for (auto& e : *node.as_array()) {
        if (!e.is_string() || std::find(kItemComponents.begin(), kItemComponents.end(), e.as_string()->get()) == kItemComponents.end())
            r.Fail(&e, what);
        items.push_back(e.as_string()->get());
    }
    return items;
}

// The tables are read in the order of this code, not that of the file. [level] comes first because
// the set-up decides about [roster] and the legend, and [templates] comes before [spawners], whose
// enemy names are checked against it. A new table that depends on another must be read after it.
Level ReadLevel(const toml::table& doc, const Reader& r) {
    Level level;
    r.Only(doc, {"level", "camera", "templates", "spawners", "hero", "legend", "plan", "roster", "objects"}, "the level file");
    if (const toml::node* n = doc.get("objects")) {
        if (!n->is_array_of_tables()) r.Fail(n, "[[objects]] are scene objects, each a table");
        for (const toml::node& o : *n->as_array()) {
            if (!o.as_table()->contains("name") && !o.as_table()->contains("template"))
                r.Fail(&o, "an object of [[objects]] needs a \"name\" or a \"template\"");
            // toml++ writes the table out as JSON text and nlohmann reads it back, which carries
            // nested tables and lists over without a converter here. The line numbers are lost on
            // the way, so the test for a name or template comes before.
            std::ostringstream text;
            text << toml::json_formatter{*o.as_table()};
            level.objects.push_back(json::parse(text.str()));
        }
    }
    if (const toml::table* t = r.Table(doc, "level")) {
        r.Only(*t, {"intro", "tile", "wall_height", "frame", "setup"}, "[level]");
        ReadSetup(r, *t, level);
        level.intro = static_cast<float>(r.Number(*t, "intro", level.intro, 0, 60));
        level.tile = static_cast<float>(r.Number(*t, "tile", level.tile, 0.5, 10));
        level.wallHeight = static_cast<float>(r.Number(*t, "wall_height", level.wallHeight, 0.5, 20));
        level.frame = r.String(*t, "frame", level.frame);
    }
    if (const toml::table* t = r.Table(doc, "camera")) {
        r.Only(*t, {"distance", "height", "sky"}, "[camera]");
        ReadSky(r, *t, level);
        level.cameraDistance = static_cast<float>(r.Number(*t, "distance", level.cameraDistance, 0, 100));
        level.cameraHeight = static_cast<float>(r.Number(*t, "height", level.cameraHeight, 0, 100));
    }
    if (const toml::table* t = r.Table(doc, "templates"))
        for (auto& [name, node] : *t) {
            const std::string where = "[templates." + std::string(name.str()) + "]";
            if (!node.is_table()) r.Fail(&node, where + " must be a table");
            r.Only(*node.as_table(), {"tag", "lives"}, where);
            // An entry replaces a built-in kind as a whole instead of merging with it:
            // [templates.Police] with nothing but `lives` gets the tag "Enemy", not the built-in
            // "PoliceMan".
            EnemyKind kind{r.String(*node.as_table(), "tag", "Enemy"),
                           static_cast<int>(r.Number(*node.as_table(), "lives", 3, 1, 100))};
            level.enemyKinds[std::string(name.str())] = kind;
        }
    if (const toml::table* t = r.Table(doc, "spawners"))
        for (auto& [name, node] : *t) {
            const std::string type(name.str()), where = "[spawners." + type + "]";
            if (type != "EnemySpawner" && type != "EnemySpawner2")
                r.Fail(&node, "unknown spawner \"" + type + "\" (EnemySpawner or EnemySpawner2)");
            if (!node.is_table()) r.Fail(&node, where + " must be a table");
            Spawner s;
            s.type = type;
            for (auto& [key, value] : *node.as_table()) {
                const std::string k(key.str());
                if (k == "enemies") {
                    if (!value.is_array()) r.Fail(&value, "\"enemies\" must be a list of template names");
                    for (auto& e : *value.as_array()) {
                        // enemyKinds holds the built-in kinds and the file's own by now. The name
                        // has to be one of them because BuildSpawners turns it into a path such as
                        // "Enemies templates/Guard".
                        if (!e.is_string() || !level.enemyKinds.count(e.as_string()->get()))
                            r.Fail(&e, "\"enemies\" names a template of [templates] (" +
                                           std::string(e.is_string() ? e.as_string()->get() : "not a string") + ")");
                        s.enemies.push_back(e.as_string()->get());
                    }
                } else if (kSpawnerFields.count(k)) {
                    // Each value keeps its TOML type, so `true` stays a boolean and 5 stays an
                    // integer in the scene's JSON.
                    if (value.is_boolean()) s.fields[k] = value.as_boolean()->get();
                    else if (value.is_integer()) s.fields[k] = value.as_integer()->get();
                    else if (value.is_floating_point()) s.fields[k] = value.as_floating_point()->get();
                    else r.Fail(&value, "\"" + k + "\" must be a number or true/false");
                } else {
                    r.Fail(&value, "unknown key \"" + k + "\" in " + where);
                }
            }
            level.spawners.push_back(std::move(s));
        }
    if (const toml::table* t = r.Table(doc, "roster")) {
        // The joystick set-up reads none of these values, so the table is refused there instead of
        // being ignored.
        if (!level.roster) r.Fail(t, "[roster] needs [level] setup = \"roster\"");
        r.Only(*t, {"speed", "items"}, "[roster]");
        level.rosterSpeed = static_cast<float>(r.Number(*t, "speed", level.rosterSpeed, 0, 20));
        if (const toml::node* items = t->get("items")) level.rosterItems = ReadRosterItems(r, *items);
    }
    if (const toml::table* t = r.Table(doc, "hero"))
        for (auto& [field, node] : *t) {
            // `tools` shares the table with the object references and must be taken out before the
            // test against heroRefs, where it would count as unknown.
            if (field.str() == "tools") {
                level.tools = ReadTools(r, node);
                continue;
            }
            if (!level.heroRefs.count(std::string(field.str())))
                r.Fail(&node, "unknown hero reference \"" + std::string(field.str()) +
                                  "\" (door, newmaindoor, loc, rod, hammer, wallbreak, notes, spotlightred)");
            if (!node.is_string()) r.Fail(&node, "a hero reference is an object name");
            level.heroRefs[std::string(field.str())] = node.as_string()->get();
        }
    if (const toml::table* t = r.Table(doc, "legend"))
        for (auto& [key, node] : *t) {
            const std::string letter(key.str());
            // The size is counted in bytes, so a letter outside ASCII, two or more bytes in UTF-8,
            // is refused as well. The space stays reserved for an empty cell: LetterAt relies on
            // its having no entry.
            if (letter.size() != 1 || letter[0] == ' ')
                r.Fail(&node, "a legend key is one printable character, not \"" + letter + "\"");
            if (!node.is_table()) r.Fail(&node, "legend \"" + letter + "\" must be a table");
            // A letter not in the legend starts from a default Letter, by which ReadLetter can
            // tell that it has to ask for a kind.
            auto base = level.legend.count(letter[0]) ? level.legend[letter[0]] : Letter{};
            level.legend[letter[0]] = ReadLetter(r, *node.as_table(), base, "legend \"" + letter + "\"");
            CheckHinged(r, node, level.legend[letter[0]], level.roster, letter);
        }
    const toml::table* planTable = r.Table(doc, "plan");
    if (!planTable) r.Fail(&doc, "[plan] with the floor plan's \"rows\" is missing");
    r.Only(*planTable, {"rows"}, "[plan]");
    const toml::node* plan = planTable->get("rows");
    if (!plan || !plan->is_string()) r.Fail(plan ? plan : planTable, "[plan] needs \"rows\", the floor plan as a multi-line string");
    level.planLine = plan->source().begin.line + 1;  // a ''' string starts on the line after its quotes
    std::string text = plan->as_string()->get();
    std::size_t start = 0;
    // Splits so that a last row without a newline counts too. Because of `<=`, text that ends in a
    // newline gives one more, empty row, which the trimming afterwards drops: "##\n##\n" gives
    // "##", "##" and "", and ends as two rows.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string row = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        level.plan.push_back(row);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (!level.plan.empty() && level.plan.back().find_first_not_of(' ') == std::string::npos) level.plan.pop_back();
    // Trimming touched just the rows at the end. Blank rows at the top stay: they count towards
    // the height, and so move the world's origin, and they keep planLine + row equal to the row's
    // line in the file.
    if (level.plan.empty()) r.Fail(plan, "the plan is empty");
    return level;
}

// ---------------------------------------------------------------------------------------------
// Scene-file pieces

json Comp(const std::string& type, json fields = json::object(), bool enabled = true) {
    // Leaves out `enabled` when it is true and `fields` when there are none. Code that adds fields
    // later must expect the key to be absent; operator[] and update() then create it.
    json c = {{"type", type}};
    if (!enabled) c["enabled"] = false;
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

// A null position is left out, as for the buttons, which a ScreenRect places. Lists of objects are
// passed through json::array(...), because nlohmann reads a bare brace list of pairs that start
// with a string as an object.
json Obj(const std::string& name, json position = nullptr, json components = json::array(), json children = json::array()) {
    json o = {{"name", name}};
    if (!position.is_null()) o["position"] = std::move(position);
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

// Path("hud/kills") gives {"path": "hud/kills"}, the form in which a field points at another
// object of the scene. RenamePaths recognises references by this shape, an object with that single
// key.
json Path(const std::string& p) { return {{"path", p}}; }

json Mesh(int shape, const std::string& material) { return Comp("MeshRenderer", {{"shape", shape}, {"material", material}}); }

json Text(const std::string& text, float size, int anchor, json color = json::array({1, 1, 1, 1})) {
    return Comp("TextMesh", {{"text", text}, {"characterSize", size}, {"anchor", anchor}, {"color", std::move(color)}});
}

// A child that only shows: a shape of `scale` at `position`.
json Look(const std::string& name, json position, json scale, int shape, const std::string& material) {
    json o = Obj(name, std::move(position), json::array({Mesh(shape, material)}));
    o["scale"] = std::move(scale);
    return o;
}

// The object at a path of root names and child names; nullptr when there is none.
json* At(json& scene, const std::string& path) {
    // Goes down one name per '/': "hud/kills" looks for "hud" among the roots, then for "kills"
    // among its children. Among siblings of the same name the last one wins, since the loop does
    // not stop at a match.
    json* list = &scene["objects"];
    json* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        found = nullptr;
        for (json& o : *list)
            if (o.value("name", "") == part) found = &o;
        if (!found) return nullptr;
        if (end == std::string::npos) break;
        // Even a look-up that ends in nullptr can leave an empty "children" on an object along the
        // way.
        if (!found->contains("children")) (*found)["children"] = json::array();
        list = &(*found)["children"];
        start = end + 1;
    }
    // The pointer goes into one of the scene's arrays. Adding a sibling to that array may move its
    // elements, so callers must be done with the pointer before they push to the same array, above
    // all to scene["objects"].
    return found;
}

// For objects a step cannot do without; At is for those it may skip. The reference has the same
// limits as At's pointer.
json& Need(json& scene, const std::string& path, const std::string& frame) {
    if (json* o = At(scene, path)) return *o;
    throw LevelFileError(frame + ": the level frame has no \"" + path + "\"");
}

// Finds the first component of the type or adds a bare one, so a frame may carry it with fields of
// its own or leave it out. Without "components", operator[] makes a null that loops as empty and
// becomes an array on push_back. The reference holds until the object gets another component.
json& Component(json& object, const std::string& type) {
    for (json& c : object["components"])
        if (c.value("type", "") == type) return c;
    object["components"].push_back(Comp(type));
    return object["components"].back();
}

void AddChild(json& object, json child) {
    if (!object.contains("children")) object["children"] = json::array();
    object["children"].push_back(std::move(child));
}

// Reaches just the children present at the time of the call, which is why Expand sets the layers
// after the last object has been added.
void SetLayer(json& object, int layer) {
    object["layer"] = layer;
    if (object.contains("children"))
        for (json& c : object["children"]) SetLayer(c, layer);
}

// ---------------------------------------------------------------------------------------------
// The joystick level around the frame: hero, controls, HUD, dialogs dressed to be seen

// Operation, label and the desktop's shortcut key.
struct FightButton {
    const char* operation;
    const char* label;
    const char* shortcut;
};
// The first four are blows and the last three tools; BuildControls relies on the split at index 4
// for colour and visibility. The tool operations must equal the keys of kStartTools, since they
// are compared with the names in [hero] tools.
constexpr FightButton kFightButtons[] = {{"punchBtn", "Punch [J]", "J"}, {"punchBtn2", "Punch 2", ""},
                                         {"kickBtn", "Kick [K]", "K"},   {"kickBtn2", "Kick 2", ""},
                                         {"Rod", "Rod [L]", "L"},        {"WallBreak", "Hammer [H]", "H"},
                                         {"Key", "Key [E]", "E"}};

// Dialogs by their name in the frame. One that is not listed gets no panel or title, though its
// buttons are still dressed unless it is "allBG".
const std::map<std::string, std::string> kDialogTitles = {
    {"success", "Level Complete!"}, {"failed", "Level Failed"}, {"timesup", "Time's Up"}, {"gameover", "Game Over"},
    {"paused", "Paused"},           {"MD", "Mission"},          {"loading", "Loading..."}};

const std::map<std::string, std::string> kButtonLabels = {
    {"Button_next", "Next"}, {"Button_restart", "Restart"}, {"Button_main", "Menu"}, {"Button_resume", "Resume"},
    {"home", "Home"},        {"play", "Play"},              {"Button_pause", "Pause"}};

// Walks the whole tree below `object` and gives each child named in kButtonLabels a collider, a
// face and a label. Run it once per tree: a second pass would add a second face and label.
void DressButtons(json& object) {
    if (!object.contains("children")) return;
    for (json& child : object["children"]) {
        auto label = kButtonLabels.find(child.value("name", ""));
        if (label != kButtonLabels.end()) {
            Component(child, "BoxCollider")["fields"]["size"] = {1.3, 0.6, 0.2};
            // The face is 0.1 deep around z 0.05, so it reaches from 0 to 0.1, and the label at
            // -0.1 stands before it as seen from the "Main Camera" at z -10. It has the width and
            // height of the collider, so the part that can be hit is the part that shows.
            AddChild(child, Look("face", {0, 0, 0.05}, {1.3, 0.6, 0.1}, kBox, "Button"));
            AddChild(child, Obj("label", {0, 0, -0.1}, json::array({Text(label->second, 0.3, kMiddleCenter)})));
        }
        DressButtons(child);
    }
}

void DressDialogs(json& scene, const std::string& frame) {
    json& dialogs = Need(scene, "dialogs", frame);
    for (json& dialog : dialogs["children"]) {
        const std::string name = dialog.value("name", "");
        if (name == "allBG") {
            // Greater z lies further from the "Main Camera": the shade at 2 is behind the panel at
            // 1, and the title at -0.1 is in front of both.
            AddChild(dialog, Look("shade", {0, 1, 2}, {24, 14, 1}, kQuad, "Backdrop"));
            continue;
        }
        if (auto title = kDialogTitles.find(name); title != kDialogTitles.end()) {
            AddChild(dialog, Look("panel", {0, 0.6, 1}, {9, 5.6, 1}, kQuad, "Panel"));
            AddChild(dialog, Obj("title", {0, 2.8, -0.1}, json::array({Text(title->second, 0.6, kMiddleCenter)})));
        }
        DressButtons(dialog);
    }
    // The mission text and the play button are optional, so At is used and a frame without them is
    // no error. The panel is 9 wide around 0, which puts its left edge at -4.5; the text starts
    // half a unit inside it and, being anchored at its upper left, grows right and down.
    if (json* text = At(scene, "dialogs/MD/missionText")) {
        (*text)["position"] = {-4.0, 1.9, -0.1};
        Component(*text, "TextMesh")["fields"].update({{"characterSize", 0.32}, {"anchor", kUpperLeft}});
    }
    if (json* play = At(scene, "dialogs/MD/play")) (*play)["position"] = {0, -1.2, 0};
}

void BuildHud(json& scene, const std::string& frame) {
    json& hud = Need(scene, "hud", frame);
    const json yellow = {1, 0.9, 0.3, 1}, grey = {0.8, 0.8, 0.8, 1};
    // Moves and styles a text that the frame must already have and keeps its other fields. The
    // texts added after it are new; "kills" has to keep its name because both heroes' fields point
    // at "hud/kills".
    auto place = [&](const std::string& name, json position, float size, int anchor, json color) {
        json& o = Need(scene, "hud/" + name, frame);
        o["position"] = std::move(position);
        Component(o, "TextMesh")["fields"].update({{"characterSize", size}, {"anchor", anchor}, {"color", std::move(color)}});
    };
    place("time", {-10.2, 6.8, 0}, 0.6, kUpperLeft, json::array({1, 1, 1, 1}));
    place("enemies", {-10.2, 5.0, 0}, 0.3, kUpperLeft, grey);
    place("cash", {10.2, 6.8, 0}, 0.6, kUpperRight, yellow);
    AddChild(hud, Obj("kills", {0.3, 6.8, 0}, json::array({Text("0", 0.6, kUpperLeft)})));
    AddChild(hud, Obj("kills label", {-0.3, 6.8, 0}, json::array({Text("Kills", 0.6, kUpperRight, grey)})));
    AddChild(hud, Obj("cash label", {8.9, 6.8, 0}, json::array({Text("Cash", 0.6, kUpperRight, grey)})));

    json& health = Need(scene, "controllers/health", frame);
    health["children"] = json::array();
    // life1 lands at x -10.0 + 0.6 = -9.4 and life7 at -5.8. BuildHero links life1 to life7 to the
    // health component, so the two counts must agree.
    for (int i = 1; i <= 7; ++i) {
        json icon = Look("life" + std::to_string(i), {-10.0 + 0.6 * i, 5.9, 0}, {0.45, 0.45, 1}, kQuad, "Life");
        AddChild(health, std::move(icon));
    }
    json& pause = Need(scene, "controllers/pause/Button_pause", frame);
    pause["position"] = {9.4, 5.3, 0};
    Component(pause, "KeyTap")["fields"]["key"] = "P";  // the desktop's pause key taps it
    DressButtons(Need(scene, "controllers/pause", frame));
}

// The minimap sits at the top left under the countdown and shows the level around the hero from
// above (without the HUD's layer) once "play" switches it on.
void BuildMinimap(json& scene, const std::string& frame) {
    json& map = Need(scene, "map/minimap", frame);
    // Counted from the top left corner, so a negative y goes down: 95 to the right and 235 below
    // the top.
    Component(map, "ScreenRect")["fields"].update({{"anchor", {0, 1}}, {"position", {95, -235}}, {"size", {160, 160}}});
    Component(map, "Image")["fields"]["color"] = {0, 0, 0, 0.6};
    // With the UI layer at 5, the mask is every bit but 1 << 5 = 32.
    Component(map, "Minimap")["fields"].update({{"range", 18.0}, {"cullingMask", ~(1 << kUiLayer)}});
}

void BuildControls(json& scene, const Level& level, const std::string& frame) {
    json& btns = Need(scene, "controllers/Btns", frame);
    btns["children"] = json::array();
    for (std::size_t i = 0; i < std::size(kFightButtons); ++i) {
        const auto& [operation, label, shortcut] = kFightButtons[i];
        // Counted from the bottom right corner, four to a row: button 0 is at (-90, 90), button 3
        // at (-420, 90), and button 4, the first tool, starts the second row at (-90, 200). A step
        // of 110 leaves 10 between buttons 100 wide.
        const float x = -90.0f - 110.0f * static_cast<float>(i % 4), y = 90.0f + 110.0f * static_cast<float>(i / 4);
        json button = Obj(std::string("btn_") + operation, nullptr,
                          json::array({Comp("ScreenRect", {{"anchor", {1, 0}}, {"position", {x, y}}, {"size", {100, 100}}}),
                                       Comp("Image", {{"color", i < 4 ? json{0.75, 0.2, 0.15, 0.85} : json{0.2, 0.45, 0.75, 0.85}}}),
                                       Text(label, 0.75, kMiddleCenter),
                                       Comp("Button", {{"target", Path("Player")}, {"method", operation}, {"shortcut", shortcut}})}));
        // The tool buttons show when their tool is picked up, or from the start with a tool in hand.
        if (i >= 4 && std::find(level.tools.begin(), level.tools.end(), operation) == level.tools.end())
            button["active"] = false;
        btns["children"].push_back(std::move(button));
    }
    json& joystick = Need(scene, "controllers/joyStick", frame);
    joystick["children"] = json::array({Obj(
        "Move_Turn_Joystick", nullptr,
        json::array({Comp("ScreenRect", {{"anchor", {0, 0}}, {"position", {160, 160}}, {"size", {240, 240}}}),
                     Comp("Joystick", {{"controller", Path("Player")}})}))});
}

// The Main Camera draws the HUD and dialogs over the level camera's view.
void BuildCameras(json& scene, const Level& level, const std::string& frame) {
    // These three roots are lifted as a whole, so positions inside them are written as if around
    // 0. "story" and "intro" are made later, already at this height.
    for (const char* root : {"hud", "dialogs", "controllers"}) Need(scene, root, frame)["position"] = {0, kUiHeight, 0};
    json& main = Need(scene, "Main Camera", frame);
    main["position"] = {0, kUiHeight + 1, -10};
    main["rotation"] = {0, 0, 0};
    main["layer"] = kUiLayer;
    // The two cameras share the scene by layer: this one draws layer 5 alone, the level camera all
    // the rest. The higher depth makes this one draw second, and clearDepthOnly keeps the level's
    // picture standing behind the HUD.
    Component(main, "Camera")["fields"].update({{"orthographic", true}, {"orthographicSize", 6.0}, {"depth", 1.0},
                                                {"clearDepthOnly", true}, {"cullingMask", 1 << kUiLayer}});
    json& follow = Need(scene, "Level camera", frame);
    Component(follow, "Camera")["fields"].update({{"fieldOfView", 55.0}, {"depth", 0.0}, {"cullingMask", ~(1 << kUiLayer)},
                                                  {"backgroundColor", level.sky}});
    Component(follow, "SmoothFollow")["fields"].update({{"distance", level.cameraDistance}, {"height", level.cameraHeight}});
}

// ---------------------------------------------------------------------------------------------
// The plan

struct Cell {
    std::size_t row = 0, col = 0;
};

// Turns the plan's letters into scene objects. Call Check once, then Build once, and then read
// heroAt, the point lists and the roster maps, which are empty until Build has run. It keeps
// references to the Level and the Reader, which must live as long as it does.
class PlanBuilder {
public:
    // The width is that of the longest row. Rows may differ in length, since At reads whatever
    // lies beyond a short one as a space.
    PlanBuilder(const Level& level, const Reader& r) : level_(level), r_(r) {
        height_ = level.plan.size();
        for (auto& row : level.plan) width_ = std::max(width_, row.size());
    }

    char At(std::size_t row, std::size_t col) const {
        if (row >= height_ || col >= level_.plan[row].size()) return ' ';
        return level_.plan[row][col];
    }
    // nullptr stands for an empty cell. Once Check has passed it stands for nothing else, as Check
    // refuses a letter without a legend entry.
    const Letter* LetterAt(std::size_t row, std::size_t col) const {
        auto it = level_.legend.find(At(row, col));
        return it == level_.legend.end() ? nullptr : &it->second;
    }
    // Doors and breakable walls count as walls here, so a double door, or a door beside a
    // breakable wall, lines up as one.
    bool Walled(std::size_t row, std::size_t col) const {
        const Letter* l = LetterAt(row, col);
        return l && (l->kind == Kind::Wall || l->kind == Kind::Breakable || l->kind == Kind::Door);
    }
    // The centre of a plan cell on the floor; the plan's middle is the world's origin, north (+z) up.
    json Position(double row, double col, double y) const {
        // With 5 columns and a tile of 2, column 0 lies at x (0 - 2) * 2 = -4 and column 4 at 4.
        // Rows are counted southwards, so their sign is turned: of 3 rows, row 0 lies at z 2.
        // Fractions are welcome: row + 0.5 is the south edge of a cell.
        const double x = (col - (static_cast<double>(width_) - 1) / 2) * level_.tile;
        const double z = ((static_cast<double>(height_) - 1) / 2 - row) * level_.tile;
        return {x, y, z};
    }

    // Although const, it notes the roster slots in mutable members, so a second call would find
    // them taken. It has to come before Build, which places letters without these tests: a second
    // hero would just overwrite heroAt.
    void Check() const {
        std::size_t heroes = 0;
        for (std::size_t row = 0; row < height_; ++row)
            for (std::size_t col = 0; col < level_.plan[row].size(); ++col) {
                const char c = At(row, col);
                if (c == ' ') continue;
                if (!level_.legend.count(c))
                    r_.FailLine(level_.planLine + row, "plan column " + std::to_string(col + 1) + ": letter '" +
                                                           std::string(1, c) + "' is not in the legend");
                const Letter& l = level_.legend.at(c);
                if (l.kind == Kind::Hero) ++heroes;
                if (l.kind == Kind::Roster || l.kind == Kind::Waypoint) CheckRoster(l, row, col);
            }
        // Waits until the scan is over because a waypoint may come before its enemy in reading
        // order.
        for (auto& [slot, line] : waypointLines_)
            if (!rosterSlots_.count(slot))
                r_.FailLine(line, "a waypoint of slot " + std::to_string(slot) + ", which has no roster enemy");
        if (heroes != 1)
            r_.FailLine(level_.planLine, "the plan needs exactly one hero start ('H' or a letter of kind \"hero\"), not " +
                                             std::to_string(heroes));
    }

    // Every object the plan holds, as root objects of the scene.
    void Build(json& objects) {
        Floor(objects);
        Walls(objects);
        for (std::size_t row = 0; row < height_; ++row)
            for (std::size_t col = 0; col < width_; ++col)
                if (const Letter* l = LetterAt(row, col)) Place(*l, row, col, objects);
    }

    // Results of Build for the later steps. Spawn points are kept apart from the root objects
    // because BuildSpawners hangs them under the frame's two point roots.
    json heroAt;
    std::vector<json> cellMatePoints, policePoints;
    struct RosterPlace {
        json at;
        bool awake;  // its melee member starts switched on, whatever the scene's set-up says
        bool hidden = false;  // left out of sight until a rule shows it (the alarm's reinforcements)
    };
    std::map<int, RosterPlace> rosterEnemies;      // slot → where its enemy stands
    std::map<int, std::vector<json>> waypoints;    // slot → its patrol points, in reading order

private:
    // Roster letters need the roster set-up; each slot has one enemy.
    void CheckRoster(const Letter& l, std::size_t row, std::size_t col) const {
        const std::size_t line = level_.planLine + row;
        const std::string at = "plan column " + std::to_string(col + 1) + ": ";
        if (!level_.roster) r_.FailLine(line, at + "roster enemies and waypoints need [level] setup = \"roster\"");
        if (l.kind == Kind::Waypoint) {
            // emplace keeps the line of the first waypoint of a slot, which is the one that
            // Check's message names.
            waypointLines_.emplace(l.slot, line);
            return;
        }
        if (!rosterSlots_.insert(l.slot).second)
            r_.FailLine(line, at + "slot " + std::to_string(l.slot) + " has a second roster enemy");
    }

    // A wall's own height, else the level's.
    double HeightOf(const Letter& l) const { return l.height > 0 ? l.height : level_.wallHeight; }

    // The first object keeps the plain name and later ones are numbered: "Door", "Door (1)", "Door
    // (2)". Links by name, such as those of heroRefs, therefore reach the first one built, which
    // for letters written by Place is the first in reading order.
    std::string Unique(const std::string& name) {
        const int n = names_[name]++;
        return n == 0 ? name : name + " (" + std::to_string(n) + ")";
    }

    // The floor's look: the material of the floor letter (`letter`) when the legend gives one.
    std::string FloorMaterial(char letter, const std::string& fallback) const {
        auto it = level_.legend.find(letter);
        return it == level_.legend.end() || it->second.material.empty() ? fallback : it->second.material;
    }

    void Floor(json& objects) {
        const double w = static_cast<double>(width_) * level_.tile, d = static_cast<double>(height_) * level_.tile;
        // The box is 1 thick and centred at y -0.5, so its top is at 0, the level on which the
        // rest stands. The middle row and column come out at x and z 0.
        json floor = Obj("Floor", Position((static_cast<double>(height_) - 1) / 2, (static_cast<double>(width_) - 1) / 2, -0.5),
                         json::array({Comp("BoxCollider"), Mesh(kBox, FloorMaterial('.', "Floor")), Comp("NavMeshSettings")}));
        floor["scale"] = {w, 1, d};
        objects.push_back(std::move(floor));
        // The cells' floors, one strip per run of cell floor in a row.
        for (std::size_t row = 0; row < height_; ++row)
            for (std::size_t col = 0; col < width_;) {
                const Letter* l = LetterAt(row, col);
                if (!l || l->kind != Kind::Cell) {
                    ++col;
                    continue;
                }
                std::size_t end = col;
                while (LetterAt(row, end) && LetterAt(row, end)->kind == Kind::Cell) ++end;
                // For cells in columns 2 to 4, `end` stops at 5, the middle is (2 + 5 - 1) / 2 = 3
                // and the strip is 3 tiles long. The run goes by kind and not by letter, so the
                // first cell's material covers all of it.
                const double mid = (static_cast<double>(col) + static_cast<double>(end) - 1) / 2;
                // Centred at 0.01 and 0.02 thick, the strip rests on the floor's top and shows
                // above it instead of sharing its plane.
                json strip = Look(Unique("Cell floor"), Position(static_cast<double>(row), mid, 0.01),
                                  {static_cast<double>(end - col) * level_.tile, 0.02, level_.tile}, kBox,
                                  l->material.empty() ? "CellFloor" : l->material);
                objects.push_back(std::move(strip));
                col = end;
            }
    }

    // Plain walls, merged into runs: along the rows first, then the single ones down the columns.
    void Walls(json& objects) {
        auto isWall = [&](std::size_t row, std::size_t col) {
            const Letter* l = LetterAt(row, col);
            return l && l->kind == Kind::Wall;
        };
        // Marks the cells taken by a run along a row, so that the pass down the columns does not
        // build them a second time.
        std::vector<std::vector<bool>> used(height_, std::vector<bool>(width_, false));
        // Takes the first and last cell, both included: rows 2 to 4 of one column give the centre
        // row 3 and a depth of 4 - 2 + 1 = 3 tiles. Half the height as y puts the wall's foot on
        // the floor.
        auto emit = [&](const Letter& l, std::size_t r0, std::size_t c0, std::size_t r1, std::size_t c1) {
            json wall = Obj(Unique(l.name.empty() ? "Wall" : l.name),
                            Position((static_cast<double>(r0) + static_cast<double>(r1)) / 2,
                                     (static_cast<double>(c0) + static_cast<double>(c1)) / 2, HeightOf(l) / 2),
                            json::array({Comp("BoxCollider"), Mesh(kBox, l.material.empty() ? "Concrete" : l.material)}));
            wall["scale"] = {static_cast<double>(c1 - c0 + 1) * level_.tile, HeightOf(l),
                             static_cast<double>(r1 - r0 + 1) * level_.tile};
            objects.push_back(std::move(wall));
        };
        for (std::size_t row = 0; row < height_; ++row)
            for (std::size_t col = 0; col < width_;) {
                // A run ends where the letter changes, even to another wall letter, since the two
                // may differ in height or material. A run of one is left to the columns; built
                // here, it would cut a wall that goes north to south into single boxes.
                std::size_t end = col;
                while (end < width_ && isWall(row, end) && At(row, end) == At(row, col)) ++end;
                if (end - col >= 2) {
                    for (std::size_t c = col; c < end; ++c) used[row][c] = true;
                    emit(*LetterAt(row, col), row, col, row, end - 1);
                    col = end;
                } else {
                    ++col;
                }
            }
        for (std::size_t col = 0; col < width_; ++col)
            for (std::size_t row = 0; row < height_;) {
                if (!isWall(row, col) || used[row][col]) {
                    ++row;
                    continue;
                }
                // A single cell without a neighbour ends up here too: `end` stops at row + 1 and
                // it becomes a box of one tile.
                std::size_t end = row;
                while (end < height_ && isWall(end, col) && !used[end][col] && At(end, col) == At(row, col)) ++end;
                emit(*LetterAt(row, col), row, col, end - 1, col);
                row = end;
            }
    }

    // A door or breakable wall spans its cell across the way: along x between walls left and right,
    // else along z.
    bool AlongZ(std::size_t row, std::size_t col) const {
        // One walled neighbour on the left or right is enough to lie along x, and x also wins when
        // both directions have walls or neither has. The tests for 0 keep the unsigned index from
        // wrapping round.
        const bool leftRight = (col > 0 && Walled(row, col - 1)) || Walled(row, col + 1);
        const bool upDown = (row > 0 && Walled(row - 1, col)) || Walled(row + 1, col);
        return !leftRight && upDown;
    }

    // Handles one cell. Cases that return have put their result elsewhere, or were dealt with by
    // Floor and Walls; cases that break leave an object in `o` for the common end, which adds tag
    // and hidden state and makes it a root object.
    void Place(const Letter& l, std::size_t row, std::size_t col, json& objects) {
        const double r = static_cast<double>(row), c = static_cast<double>(col), tile = level_.tile;
        json o;
        switch (l.kind) {
            case Kind::Floor:
            case Kind::Cell:
            case Kind::Wall:
                return;
            case Kind::Hero:
                heroAt = Position(r, c, 0.05);
                return;
            case Kind::Roster:
                rosterEnemies[l.slot] = {Position(r, c, 0.05), l.awake, l.hidden};
                return;
            case Kind::Waypoint:
                waypoints[l.slot].push_back(Position(r, c, 0.05));
                return;
            case Kind::Spawn: {
                o = Obj(Unique(l.name.empty() ? l.tag : l.name), Position(r, c, 0));
                // The common end is not reached from here, so the tag is set on the spot.
                o["tag"] = l.tag;
                (l.tag == "CellMate" ? cellMatePoints : policePoints).push_back(std::move(o));
                return;
            }
            case Kind::Breakable: {
                // Three pieces that fly apart when the wall breaks.
                json pieces = json::array();
                // Positions and sizes are shares of the parent's scale: pieces at -1/3, 0 and 1/3,
                // each 1/3 wide, fill the wall exactly. With a tile of 2 each is 2/3 across. The
                // collider and the obstacle belong to the parent, so until it breaks the wall acts
                // as one.
                for (int i = 0; i < 3; ++i)
                    pieces.push_back(Look("piece" + std::to_string(i), {(i - 1) / 3.0, 0, 0}, {1 / 3.0, 1, 1}, kBox,
                                          l.material.empty() ? "Brick" : l.material));
                o = Obj(Unique(l.name), Position(r, c, HeightOf(l) / 2),
                        json::array({Comp("BoxCollider"), Comp("NavMeshObstacle")}), std::move(pieces));
                o["scale"] = {tile, HeightOf(l), l.thickness};
                if (AlongZ(row, col)) o["rotation"] = {0, 90, 0};
                break;
            }
            case Kind::Door:
                // The order of the tests matters. An untagged door is a cell's bars in either
                // set-up, and `swingNorth` has to be asked before `hinged`, because ReadSwing sets
                // both for a door that swings north.
                o = l.tag.empty()    ? HingedDoor(l, r, c)
                    : !level_.roster ? TaggedDoor(l, r, c)
                    : l.swingNorth   ? NorthSwingingRosterDoor(l, r, c)
                    : l.hinged       ? HingedRosterDoor(l, r, c)
                                     : RosterDoor(l, r, c);
                break;
            case Kind::Pickup: {
                // The look starts 0.05 above the floor: a box 0.5 high is centred at 0.3, a
                // cylinder 1.2 high at 0.65. A cylinder's y scale is half its height, hence h / 2
                // there and h for a box. The collider ignores these sizes and is the same for all
                // pickups.
                const double h = l.shape == kCylinder ? 1.2 : 0.5;
                o = Obj(Unique(l.name), Position(r, c, 0),
                        json::array({Comp("BoxCollider", {{"size", {0.8, 1.2, 0.8}}, {"center", {0, 0.6, 0}}})}),
                        json::array({Look("look", {0, h / 2 + 0.05, 0},
                                          l.shape == kCylinder ? json{0.18, h / 2, 0.18} : json{0.5, h, 0.5}, l.shape,
                                          l.material.empty() ? "Yellow" : l.material)}));
                break;
            }
            case Kind::Enemy: {
                // The template is looked up when the letter is placed and not while the legend is
                // read, so a letter the plan does not use may name a template that does not exist.
                auto kind = level_.enemyKinds.find(l.templ);
                if (kind == level_.enemyKinds.end())
                    r_.FailLine(level_.planLine + row, "plan column " + std::to_string(col + 1) + ": no template \"" +
                                                           l.templ + "\" in [templates]");
                // A letter's `lives` of 0 means the template's count: a Guard has 3 by default, or
                // 5 when its letter says lives = 5. The controller is written disabled unless the
                // letter is `awake`.
                json controller = Comp("EnemyController", {{"enemylifecount", l.lives ? l.lives : kind->second.lives}}, l.awake);
                o = {{"template", "JoystickEnemy"}, {"name", Unique(l.name.empty() ? l.templ : l.name)},
                     {"position", Position(r, c, 0.05)}, {"components", json::array({controller})}};
                o["tag"] = l.tag.empty() ? kind->second.tag : l.tag;
                break;
            }
            case Kind::Marker:
                // A sphere hangs 0.3 below the top of the level's walls, at 2.7 with the default
                // height of 3; other markers lie at 0.02. A quad is shown as a box 0.02 thick,
                // which lies flat without having to be turned.
                o = Obj(Unique(l.name), Position(r, c, l.shape == kSphere ? level_.wallHeight - 0.3 : 0.02));
                o["children"] = json::array(
                    {Look("look", {0, 0, 0}, l.shape == kQuad ? json{0.8, 0.02, 0.6} : json{0.5, 0.5, 0.5},
                          l.shape == kQuad ? kBox : l.shape, l.material.empty() ? "White" : l.material)});
                break;
        }
        // An enemy is left out because its tag, its letter's or else its template's, has been set
        // already.
        if (!l.tag.empty() && l.kind != Kind::Enemy) o["tag"] = l.tag;
        if (l.hidden) o["active"] = false;
        objects.push_back(std::move(o));
    }

    json TaggedDoor(const Letter& l, double r, double c) {
        // DoorRotate is written disabled, so the door stands still until something enables it. The
        // body is kinematic and without gravity, so physics does not move it.
        json o = Obj(Unique(l.name), Position(r, c, level_.wallHeight / 2),
                     json::array({Comp("BoxCollider"), Comp("Rigidbody", {{"isKinematic", true}, {"useGravity", false}}),
                                  Comp("NavMeshObstacle"), Comp("DoorRotate", json::object(), false),
                                  Mesh(kBox, l.material.empty() ? "Steel" : l.material)}));
        o["scale"] = {level_.tile, level_.wallHeight, 0.3};
        // r and c come from whole cell numbers, so casting them back loses nothing.
        if (AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c))) o["rotation"] = {0, 90, 0};
        return o;
    }

    // The roster's tools act on a plain solid door: the rod's fall gives it a body of its own, the
    // key turns it in place.
    json RosterDoor(const Letter& l, double r, double c) {
        json o = Obj(Unique(l.name), Position(r, c, level_.wallHeight / 2),
                     json::array({Comp("BoxCollider"), Comp("NavMeshObstacle"), Mesh(kBox, l.material.empty() ? "Steel" : l.material)}));
        o["scale"] = {level_.tile, level_.wallHeight, 0.3};
        if (AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c))) o["rotation"] = {0, 90, 0};
        return o;
    }

    // A roster door hung on its west (across the way: north) edge, on the face of the doorway that
    // it swings to: the key's turn then swings it out of the doorway into the room beyond instead
    // of turning it in place. Its collider stays out of the navigation mesh, which cannot tell an
    // open leaf from a shut one by its bounding box.
    json HingedRosterDoor(const Letter& l, double r, double c) {
        const bool alongZ = AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
        constexpr double kThickness = 0.3;
        json hinge = Position(r, c, level_.wallHeight / 2);
        // With a tile of 2, half is 1 and face is 0.85. A door along x has its hinge 1 west and
        // 0.85 south of the cell's centre, so the leaf, 0.15 to either side, ends flush with the
        // south side. The children sit at 0.5 in a scale of one tile, which brings the leaf's
        // middle back in line with the cell's.
        const double half = level_.tile / 2, face = half - kThickness / 2;
        if (alongZ) hinge[0] = hinge[0].get<double>() - face, hinge[2] = hinge[2].get<double>() + half;  // swings west
        else hinge[0] = hinge[0].get<double>() - half, hinge[2] = hinge[2].get<double>() - face;         // swings south
        json o = Obj(Unique(l.name), std::move(hinge),
                     json::array({Comp("BoxCollider", {{"center", {0.5, 0, 0}}}), Comp("NavMeshObstacle", {{"carve", false}})}),
                     json::array({Look("leaf", {0.5, 0, 0}, {1, 1, 1}, kBox, l.material.empty() ? "Steel" : l.material)}));
        o["scale"] = {level_.tile, level_.wallHeight, kThickness};
        if (alongZ) o["rotation"] = {0, 90, 0};
        return o;
    }

    // A hinged roster door that swings north (a lock for the key) stands at its hinge, its box reaching across all
    // but a gap at its free edge too narrow for anyone to pass; the key's turn of 50 degrees about
    // the hinge swings it open to the north (to the east in a wall along z), away from a hero who
    // comes up from the south (the west), wide enough to walk and plan a path through.
    json NorthSwingingRosterDoor(const Letter& l, double r, double c) {
        const bool alongZ = AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
        // A tile of 2 gives a leaf of 1.3 and a gap of 0.7. In a narrow cell half a tile is the
        // least: with a tile of 1 the subtraction would leave 0.3, so 0.5 is used.
        const double leaf = std::max(static_cast<double>(level_.tile) - 0.7, level_.tile / 2.0);
        // The leaf runs along its local +x: west from a hinge on the east edge, or north from one on
        // the south edge.
        json hinge = alongZ ? Position(r + 0.5, c, level_.wallHeight / 2) : Position(r, c + 0.5, level_.wallHeight / 2);
        // The root carries no scale, so sizes and centres here are plain world lengths, not shares
        // of a tile as in HingedRosterDoor.
        json o = Obj(Unique(l.name), std::move(hinge),
                     json::array({Comp("BoxCollider", {{"size", {leaf, level_.wallHeight, 0.3}}, {"center", {leaf / 2, 0, 0}}}),
                                  Comp("NavMeshObstacle")}),
                     json::array({Look("leaf", {leaf / 2, 0, 0}, {leaf, level_.wallHeight, 0.3}, kBox,
                                       l.material.empty() ? "Steel" : l.material)}));
        o["rotation"] = {0, alongZ ? -90 : 180, 0};
        return o;
    }

    // An untagged door (a cell's bars) swings on a hinge at its edge, so that it opens the way.
    json HingedDoor(const Letter& l, double r, double c) {
        const bool alongZ = AlongZ(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
        json hinge = alongZ ? Position(r + 0.5, c, level_.wallHeight / 2) : Position(r, c - 0.5, level_.wallHeight / 2);
        // The collider, obstacle and mesh are on a child half a tile from the root, while
        // DoorRotate is on the root. Turning the root therefore swings the leaf about its edge and
        // not about its middle.
        json leaf = Obj("leaf", {level_.tile / 2, 0, 0},
                        json::array({Comp("BoxCollider"), Comp("NavMeshObstacle"), Mesh(kBox, l.material.empty() ? "Bars" : l.material)}));
        leaf["scale"] = {level_.tile, level_.wallHeight, 0.2};
        json o = Obj(Unique(l.name), std::move(hinge),
                     json::array({Comp("Rigidbody", {{"isKinematic", true}, {"useGravity", false}}),
                                  Comp("DoorRotate", json::object(), false)}),
                     json::array({std::move(leaf)}));
        if (alongZ) o["rotation"] = {0, 90, 0};
        return o;
    }

    const Level& level_;
    const Reader& r_;
    std::size_t width_ = 0, height_ = 0;
    std::map<std::string, int> names_;
    // Filled by Check, which is const: the slots that have an enemy, and for each waypoint slot
    // the file line of its first waypoint.
    mutable std::set<int> rosterSlots_;
    mutable std::map<int, std::size_t> waypointLines_;
};

// ---------------------------------------------------------------------------------------------
// The level around the plan

bool HasObject(const json& objects, const std::string& name) {
    // Looks at root objects alone, which is where Build and AddExtraObjects put theirs.
    return std::any_of(objects.begin(), objects.end(), [&](const json& o) { return o.value("name", "") == name; });
}

// Searches depth first and starts with the object itself, so where a name occurs twice under the
// hero the one met first is returned.
json* FindChild(json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children"))
        for (json& c : object["children"])
            if (json* found = FindChild(c, name)) return found;
    return nullptr;
}

// Points the references inside a written-out template at the object's own name.
void RenamePaths(json& j, const std::string& from, const std::string& to) {
    // Only an object with the single key "path" counts as a reference. From "Hero" to "Player",
    // "Hero" becomes "Player" and "Hero/hand" becomes "Player/hand", while "Heroes/x" stays,
    // because the match has to end at the name or at a '/'.
    if (j.is_object() && j.size() == 1 && j.contains("path") && j["path"].is_string()) {
        const std::string p = j["path"];
        if (p == from || p.rfind(from + "/", 0) == 0) j["path"] = to + p.substr(from.size());
        return;
    }
    if (j.is_structured())
        for (json& child : j) RenamePaths(child, from, to);
}

// The hero's template placement written out in full, so that his children can be changed (a
// template placement cannot change children).
json HeroWrittenOut(json placement, const std::filesystem::path& assetFolder) {
    const std::filesystem::path file = assetFolder / "templates" / (placement["template"].get<std::string>() + ".json");
    json hero;
    // A file that cannot be read and text that cannot be parsed throw different types; both go on
    // as a LevelFileError that names the template file.
    try {
        hero = json::parse(engine::ReadTextFile(file));
    } catch (const std::exception& e) {
        throw LevelFileError(file.string() + ": the hero's template: " + e.what());
    }
    // Has to come before the next step, which overwrites the template's own name that the
    // references start with. It also comes before the placement's fields are merged in, whose
    // paths are already those of the scene.
    RenamePaths(hero, hero.value("name", ""), placement["name"]);
    for (const char* key : {"name", "active", "position"}) hero[key] = placement[key];
    for (json& mine : placement["components"]) {
        // A component the template has already is merged and not added twice: the placement's
        // fields win and the template's others stay. One it lacks is added whole.
        auto same = std::find_if(hero["components"].begin(), hero["components"].end(),
                                 [&](const json& c) { return c.value("type", "") == mine["type"]; });
        if (same == hero["components"].end()) hero["components"].push_back(mine);
        else {
            json& fields = (*same)["fields"];
            if (!fields.is_object()) fields = json::object();
            fields.update(mine.value("fields", json::object()));
        }
    }
    return hero;
}

// A hero with tools in hand from the start: the tools under his arm switched on.
json HeroWithTools(const Level& level, json placement, const std::filesystem::path& assetFolder,
                   const std::map<std::string, std::string>& inHand = kStartTools) {
    // Worked out before the placement is moved away, for the message about a missing tool.
    const std::filesystem::path file = assetFolder / "templates" / (placement["template"].get<std::string>() + ".json");
    json hero = HeroWrittenOut(std::move(placement), assetFolder);
    // The names in level.tools are buttons; `inHand` turns them into the names of the hero's
    // children, which differ between the two heroes.
    for (const std::string& tool : level.tools)
        if (json* held = FindChild(hero, inHand.at(tool))) (*held)["active"] = true;
        else throw LevelFileError(file.string() + ": the hero's template has no \"" + inHand.at(tool) + "\"");
    return hero;
}

// The intro's end switches the level camera to its second target, 1.63 behind and 1.44 above it.
// That target is an anchor on the hero, placed so that this view puts the camera where the file's
// [camera] says: `distance` behind the hero and `height` above him. The anchor turns with the hero.
constexpr float kIntroViewDistance = 1.63f, kIntroViewHeight = 1.44f;
constexpr const char* kCameraAnchor = "camera anchor";

void AnchorCameraOnHero(json& scene, const Level& level, const std::string& frame, const std::filesystem::path& assetFolder) {
    json& player = Need(scene, "Player", frame);
    // The anchor is a new child, so the hero has to be written out. HeroWithTools may have done
    // that already; a "template" key that is still there shows that it has not.
    if (player.contains("template")) player = HeroWrittenOut(std::move(player), assetFolder);
    // With the default distance of 8 and height of 7, the anchor sits at y 7 - 1.44 = 5.56 and z
    // 1.63 - 8 = -6.37. The view from 1.63 behind and 1.44 above it is then 8 behind and 7 above
    // the hero.
    AddChild(player, Obj(kCameraAnchor, {0, level.cameraHeight - kIntroViewHeight, kIntroViewDistance - level.cameraDistance}));
    Component(Need(scene, "Level camera", frame), "SmoothFollow")["fields"]["target2"] = Path(std::string("Player/") + kCameraAnchor);
}

void BuildHero(json& scene, const Level& level, const json& heroAt, const std::string& frame,
               const std::filesystem::path& assetFolder) {
    json fields = {{"KilledEnemies", Path("hud/kills")},        {"btns", Path("controllers/Btns")},
                   {"pasuebtn", Path("controllers/pause")},     {"joysticks", Path("controllers/joyStick")},
                   {"map", Path("map")},                        {"arresteddialouge", Path("story/arrested")},
                   {"deathmessage", Path("story/death")}};
    // A field whose object is not in the level is left out instead of pointing at nothing. This is
    // why the plan's objects and the [[objects]] must be in the scene before this runs.
    for (auto& [field, name] : level.heroRefs)
        if (HasObject(scene["objects"], name)) fields[field] = Path(name);
    json& player = Need(scene, "Player", frame);
    // Replaces the frame's "Player" altogether, so nothing set on it in the frame survives. He
    // starts inactive.
    player = {{"template", "JoystickHero"}, {"name", "Player"},  {"active", false},
              {"position", heroAt},         {"components", json::array({Comp("HeroController", fields)})}};
    if (!level.tools.empty()) player = HeroWithTools(level, std::move(player), assetFolder);

    json& camera = Need(scene, "Main Camera", frame);
    json health = {{"theNewMaterial", "Spent"},
                   {"buttons", Path("controllers/Btns")},
                   {"joystick", Path("controllers/joyStick")},
                   {"pausebtn", Path("controllers/pause")}};
    for (int i = 1; i <= 7; ++i) health["life" + std::to_string(i)] = Path("controllers/health/life" + std::to_string(i));
    camera["components"].push_back(Comp("herohealth", health));

    json story = Obj("story", {0, kUiHeight, 0}, json::array(),
                     json::array({Obj("arrested", {0, -2.5, 0}, json::array({Text("Arrested!", 0.6, kMiddleCenter, {1, 0.3, 0.2, 1})})),
                                  Obj("death", {0, -3.3, 0}, json::array({Text("You are dead", 0.6, kMiddleCenter, {1, 0.3, 0.2, 1})}))}));
    for (json& c : story["children"]) c["active"] = false;
    // Comes last because adding a root object may move the others, which would leave `player` and
    // `camera` dangling.
    scene["objects"].push_back(std::move(story));
}

// The enemy kinds the spawners copy, under the frame's inactive "Enemies templates".
void BuildEnemyTemplates(json& scene, const Level& level, const std::string& frame) {
    json& templates = Need(scene, "Enemies templates", frame);
    // Drops whatever children the frame had here, so the spawners' paths below "Enemies templates"
    // meet exactly the kinds of this level, each under its own name.
    templates["children"] = json::array();
    for (auto& [name, kind] : level.enemyKinds)
        templates["children"].push_back({{"template", "JoystickEnemy"}, {"name", name}, {"tag", kind.tag},
                                         {"components", json::array({Comp("EnemyController", {{"enemylifecount", kind.lives}})})}});
}

void BuildSpawners(json& scene, const Level& level, const PlanBuilder& plan, const std::string& frame) {
    json& camera = Need(scene, "Main Camera", frame);
    for (const Spawner& s : level.spawners) {
        // A spawner the frame already has on its camera keeps the fields that the file does not
        // name. The enemy list is replaced as a whole, and only when the file gives one.
        json& c = Component(camera, s.type);
        c["fields"].update(s.fields);
        if (!s.enemies.empty()) {
            c["fields"]["enemies"] = json::array();
            for (auto& e : s.enemies) c["fields"]["enemies"].push_back(Path("Enemies templates/" + e));
        }
    }
    // A plan without points of a sort leaves the frame's own in place; a single letter of that
    // sort replaces them all.
    auto points = [&](const char* root, const std::vector<json>& mine) {
        if (mine.empty()) return;
        json& o = Need(scene, root, frame);
        o["children"] = json::array();
        for (auto& p : mine) o["children"].push_back(p);
    };
    points("CellMate points", plan.cellMatePoints);
    points("PolicePos points", plan.policePoints);
}

// The intro: a title card, then the mission dialog with the level's mission typed into it.
void BuildIntro(json& scene, const Level& level) {
    // The components refer to this object's own children as "intro/fake" and "intro/skip", so
    // renaming the root or a child means changing these paths too.
    json intro = Obj("intro", {0, kUiHeight, 0},
                     json::array({Comp("AudioSource", {{"playOnAwake", false}}),
                                  Comp("LevelStart", {{"Md", Path("dialogs/MD")}, {"fake", Path("intro/fake")},
                                                      {"skipbtn", Path("intro/skip")}, {"levelStartTime", level.intro}}),
                                  Comp("Missions", {{"clip", "typing"}, {"missionTextMesh", Path("dialogs/MD/missionText")},
                                                    {"audioSource", Path("intro")}})}),
                     json::array({Obj("fake", {0, 1, 0}, json::array({Text("Get ready", 1.0, kMiddleCenter, {1, 0.9, 0.3, 1})})),
                                  Obj("skip", {9, -4, 0})}));
    scene["objects"].push_back(std::move(intro));
}

// ---------------------------------------------------------------------------------------------
// The roster level: the roster hero, his enemies in their slots, the fight and tool buttons, and
// the item components on the "Main Camera"

// The hero's buttons by their `heroattack` field; the tool buttons show when their tool is picked up.
struct RosterButton {
    // `field` serves twice: as the field of `heroattack` and as the name of the button object
    // under "controllers/Btns", where BuildRosterHero, kItemLinks and GiveRosterTools look for it.
    const char* field;
    const char* label;
    const char* method;
    bool shown;
    const char* shortcut;  // the desktop's key
};
constexpr RosterButton kRosterButtons[] = {{"punchBtn", "Punch [J]", "punchButton", true, "J"},
                                           {"kickbtn", "Kick [K]", "kickButton", true, "K"},
                                           {"stickbtn", "Rod [L]", "stickButton", false, "L"},
                                           {"hammerbtn", "Hammer [H]", "HammerButton", false, "H"},
                                           {"keybtn", "Key [E]", "KeyButton", false, "E"}};

// The objects each item component shows and hides, by field; a field is set when its object exists.
struct ItemLinks {
    const char* component;
    std::vector<std::pair<const char*, const char*>> fields;
};
// Field on the left, path in the scene on the right. "Rod 2" and "Key 2" must be the names of
// objects in the level: a second letter of the same name does not do, since Unique calls it "Rod
// (1)".
const std::vector<ItemLinks> kItemLinks = {
    {"Items", {{"rod", "Rod"}, {"redspotlight", "Red light"}, {"cashbox", "cash"}, {"key", "Key"},
               {"hammerbtn", "controllers/Btns/hammerbtn"}, {"hammeruse", "Player/hammer"}, {"rod2", "Rod 2"}, {"key2", "Key 2"}}},
    {"RodItem", {{"rod", "Rod"}, {"redspotlight", "Red light"}, {"cash", "cash"}, {"rod2", "Rod 2"}, {"msg", "hud/hint"}}},
    {"KeyItem", {{"key", "Key"}, {"redspotlight", "Red light"}, {"cash", "cash"}, {"key2", "Key 2"}}},
    {"HammerItem", {{"hammer", "Hammer"}, {"hammerbutton", "controllers/Btns/hammerbtn"}, {"redspotlight", "Red light"},
                    {"hammeruse", "Player/hammer"}, {"cellmate", "Enemy5"}}},
    {"CashItem", {{"cash", "cash"}, {"dummylock", "dummylock"}}},
};

std::string SlotName(int slot) { return "Enemy" + std::to_string(slot); }
// Slot 1 has the bare class name and the others carry their number: slot 3 gives "attacking3".
std::string MemberClass(int slot) { return slot == 1 ? "attacking" : "attacking" + std::to_string(slot); }

// The hero's own children come with his template.
bool Exists(json& scene, const std::string& path) { return path.rfind("Player/", 0) == 0 || At(scene, path); }

void BuildRosterHero(json& scene, const PlanBuilder& plan, const std::string& frame) {
    json fields = {{"MainCamera", Path("Main Camera")}, {"cam4", Path("cam4")},
                   {"joystick2", Path("controllers/joyStick")}, {"target", Path("hud/kills")},
                   {"empty", Path("empty")}, {"spark", {{"template", "Sparks"}}},
                   {"sparkpos", Path("Player/raycube")}, {"wallbreak", Path("wallbreak")}};
    for (const RosterButton& b : kRosterButtons) fields[b.field] = Path(std::string("controllers/Btns/") + b.field);
    json control = {{"MainCamera", Path("Main Camera")}, {"buttons", Path("controllers/Btns")}};
    // Only slots that the plan fills are linked. `heroattack` gets all of them,
    // `animationsControl` those up to 8.
    for (auto& [slot, place] : plan.rosterEnemies) {
        fields[SlotName(slot)] = Path(SlotName(slot));
        if (slot <= 8) control[SlotName(slot)] = Path(SlotName(slot));
    }
    // Done before the root objects are added, since adding them may move the "Player" entry that
    // this reference points into.
    Need(scene, "Player", frame) = {{"template", "RosterHero"}, {"name", "Player"}, {"active", false}, {"position", plan.heroAt},
                                    {"components", json::array({Comp("heroattack", fields), Comp("animationsControl", control)})}};
    json cam4 = Obj("cam4"), wallbreak = Obj("wallbreak", {0, 1, 0});
    cam4["active"] = wallbreak["active"] = false;
    scene["objects"].push_back(std::move(cam4));
    scene["objects"].push_back(std::move(wallbreak));
    scene["objects"].push_back(Obj("empty", {-1000, -1000, -1000}));  // what "nothing sensed" points at
    // Starts out inactive; RodItem reaches it as "hud/hint" through its `msg` field, so it must
    // exist before BuildRosterItems looks for it.
    json hint = Obj("hint", {0, 4.2, 0}, json::array({Text("", 0.35, kMiddleCenter, {1, 0.9, 0.3, 1})}));
    hint["active"] = false;
    AddChild(Need(scene, "hud", frame), std::move(hint));
}

// One melee enemy per slot, named as the roster names it, with its member switched off for the
// scene's set-up to switch on, and its patrol path: where it stands, then its waypoints.
void BuildRosterEnemies(json& scene, const Level& level, const PlanBuilder& plan) {
    for (auto& [slot, place] : plan.rosterEnemies) {
        const std::string name = SlotName(slot);
        // The path is an object of its own and not a child of the enemy, so its points stay put
        // while he walks. A slot without waypoints gets a path of just point0, where he stands.
        json path = Obj(name + " path");
        AddChild(path, Obj("point0", place.at));
        // The waypoints were gathered row by row from the top and from left to right in a row, so
        // that is the order of the patrol: the first becomes point1.
        auto points = plan.waypoints.find(slot);
        if (points != plan.waypoints.end())
            for (std::size_t i = 0; i < points->second.size(); ++i)
                AddChild(path, Obj("point" + std::to_string(i + 1), points->second[i]));
        scene["objects"].push_back(std::move(path));
        json member = Comp(MemberClass(slot),
                           {{"hero", Path("Player")}, {"mainCamera", Path("Main Camera")}, {"raycube", Path(name + "/raycube")},
                            {"speed", level.rosterSpeed}, {"attacksound", "punch"}, {"hitsound", "hit"}},
                           place.awake);
        json enemy = {{"template", "MeleeEnemy"}, {"name", name}, {"position", place.at},
                      {"components", json::array({member, Comp("CharterScript", {{"pathsGiven", Path(name + " path")}})})}};
        if (place.hidden) enemy["active"] = false;
        scene["objects"].push_back(std::move(enemy));
    }
}

void BuildRosterControls(json& scene, const std::string& frame) {
    json& btns = Need(scene, "controllers/Btns", frame);
    btns["children"] = json::array();
    // All five stand in one row, each 110 further left: -90, -200, -310, -420 and -530.
    float x = -90.0f;
    for (const RosterButton& b : kRosterButtons) {
        json button = Obj(b.field, nullptr,
                          json::array({Comp("ScreenRect", {{"anchor", {1, 0}}, {"position", {x, 90}}, {"size", {100, 100}}}),
                                       Comp("Image", {{"color", b.shown ? json{0.75, 0.2, 0.15, 0.85} : json{0.2, 0.45, 0.75, 0.85}}}),
                                       Text(b.label, 0.75, kMiddleCenter),
                                       Comp("Button", {{"target", Path("Player")}, {"method", b.method}, {"shortcut", b.shortcut}})}));
        if (!b.shown) button["active"] = false;
        btns["children"].push_back(std::move(button));
        x -= 110.0f;
    }
    Need(scene, "controllers/joyStick", frame)["children"] = json::array({Obj(
        "Move_Turn_Joystick", nullptr,
        json::array({Comp("ScreenRect", {{"anchor", {0, 0}}, {"position", {160, 160}}, {"size", {240, 240}}}),
                     Comp("Joystick", {{"controller", Path("Player")}})}))});
}

// The roster hero's tools in hand from the start ([hero] tools): the tool under his arm and its button.
const std::map<std::string, std::string> kRosterToolsHeld = {{"Rod", "stick"}, {"WallBreak", "hammer"}, {"Key", "Key"}};
// Must have the same keys as kStartTools and kRosterToolsHeld: ReadTools accepts a tool by the
// first, and both roster tables are read with at().
const std::map<std::string, std::string> kRosterToolButtons = {{"Rod", "stickbtn"}, {"WallBreak", "hammerbtn"}, {"Key", "keybtn"}};

void GiveRosterTools(json& scene, const Level& level, const std::string& frame, const std::filesystem::path& assetFolder) {
    if (level.tools.empty()) return;
    json& player = Need(scene, "Player", frame);
    // The written-out hero takes the place of the template placement. Both he and the buttons must
    // exist by now, so this runs after BuildRosterHero and BuildRosterControls.
    player = HeroWithTools(level, std::move(player), assetFolder, kRosterToolsHeld);
    for (const std::string& tool : level.tools)
        Need(scene, "controllers/Btns/" + kRosterToolButtons.at(tool), frame)["active"] = true;
}

// The alarm's objects, when the level holds them: the trigger, the blinking warning, its sound and
// the look-alikes the alarm takes away.
void LinkRosterAlarm(json& scene) {
    json* player = At(scene, "Player");
    if (!player) return;
    // Works on a hero from the template and on one written out alike: the fields go to the
    // animationsControl he already has, next to the slots linked by BuildRosterHero.
    json& fields = Component(*player, "animationsControl")["fields"];
    for (const char* name : {"alarm", "warning", "warningsound", "Enemy1fake", "Enemy2fake", "Enemy3fake"})
        if (At(scene, name)) fields[name] = Path(name);
}

// The item components on the "Main Camera"; the wave spawners the file leaves out spawn nothing.
void BuildRosterItems(json& scene, const Level& level, const std::string& frame) {
    json& camera = Need(scene, "Main Camera", frame);
    for (const ItemLinks& item : kItemLinks) {
        // Skipping is all that [roster] items does: a component not named there is not added to
        // the camera.
        if (std::find(level.rosterItems.begin(), level.rosterItems.end(), item.component) == level.rosterItems.end()) continue;
        json fields = json::object();
        // Fields whose object is missing are left out. "Enemy5", the buttons and "hud/hint" are
        // found here only because the enemies, controls and hero have been built before.
        for (auto& [field, path] : item.fields)
            if (Exists(scene, path)) fields[field] = Path(path);
        camera["components"].push_back(Comp(item.component, fields));
    }
    // Runs before BuildSpawners, which handles the types the file does name; this loop touches
    // just the others, adding the component if the camera has none.
    for (const char* type : {"EnemySpawner", "EnemySpawner2"})
        if (std::none_of(level.spawners.begin(), level.spawners.end(), [&](const Spawner& s) { return s.type == type; }))
            Component(camera, type)["fields"]["enemies"] = json::array();
}

// The [[objects]] go in with the plan's objects, so that the hero's references may name them.
void AddExtraObjects(json& scene, const Level& level) {
    for (const json& o : level.objects) scene["objects"].push_back(o);
}

json Expand(const toml::table& doc, const Reader& r, const std::filesystem::path& assetFolder) {
    // `level` and `r` have to outlive `plan`, which refers to both. The plan is checked before the
    // frame is read, so a wrong letter is reported at its own line first.
    const Level level = ReadLevel(doc, r);
    PlanBuilder plan(level, r);
    plan.Check();

    const std::filesystem::path framePath = assetFolder / level.frame;
    json scene;
    // Malformed JSON is reported under the frame's path, a frame that cannot be read under the
    // level file, which is where its name is set.
    try {
        scene = json::parse(engine::ReadTextFile(framePath));
    } catch (const json::parse_error& e) {
        throw LevelFileError(framePath.string() + ": malformed JSON: " + e.what());
    } catch (const engine::SceneFileError& e) {
        throw LevelFileError(r.file + ": the level frame: " + e.what());
    }
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw LevelFileError(framePath.string() + ": a level frame is a scene file with \"objects\"");
    const std::string frame = framePath.string();

    // Comes first so that the hero and item steps can test which objects the level holds. The
    // frame's own objects stay ahead of them in the list.
    plan.Build(scene["objects"]);
    AddExtraObjects(scene, level);
    BuildCameras(scene, level, frame);
    DressDialogs(scene, frame);
    BuildHud(scene, frame);
    BuildMinimap(scene, frame);
    // Within the roster branch the order counts: items are linked to the buttons, the hint and the
    // enemies that the three steps before them make, and the tools need both hero and buttons. In
    // the joystick branch BuildHero comes last, when the objects of heroRefs are in the scene.
    if (level.roster) {
        BuildRosterControls(scene, frame);
        BuildRosterHero(scene, plan, frame);
        BuildRosterEnemies(scene, level, plan);
        BuildRosterItems(scene, level, frame);
        GiveRosterTools(scene, level, frame, assetFolder);
    } else {
        BuildControls(scene, level, frame);
        BuildHero(scene, level, plan.heroAt, frame, assetFolder);
    }
    // Has to follow the branch above, since both set-ups replace "Player" and an anchor added
    // earlier would be lost.
    AnchorCameraOnHero(scene, level, frame, assetFolder);
    BuildEnemyTemplates(scene, level, frame);
    BuildSpawners(scene, level, plan, frame);
    BuildIntro(scene, level);
    if (level.roster) LinkRosterAlarm(scene);
    // Last, so that children added along the way get the layer too. Without it the level camera
    // would draw them and the "Main Camera" would not.
    for (const char* root : {"hud", "dialogs", "controllers", "intro"}) SetLayer(Need(scene, root, frame), kUiLayer);
    // "story" is made by BuildHero, so the roster set-up has none and Need would throw there.
    if (!level.roster) SetLayer(Need(scene, "story", frame), kUiLayer);
    return scene;
}

}  // namespace

// Works from text, so a level can be expanded without a file of its own; `file` is then just the
// name used in messages. The frame and the templates are still read from `assetFolder`.
json ExpandLevelText(std::string_view text, const std::string& file, const std::filesystem::path& assetFolder) {
    Reader r{file};
    toml::table doc;
    try {
        doc = toml::parse(text, file);
    } catch (const toml::parse_error& e) {
        // Turns toml++'s exception into the same "file:line: what" form as the other mistakes in a
        // level.
        r.FailLine(e.source().begin.line, std::string(e.description()));
    }
    return Expand(doc, r, assetFolder);
}

json ExpandLevelFile(const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
    std::string text;
    try {
        // Rethrown as LevelFileError with the message unchanged, so callers of this function need
        // to catch one type for both reading and content.
        text = engine::ReadTextFile(file);
    } catch (const engine::SceneFileError& e) {
        throw LevelFileError(e.what());
    }
    return ExpandLevelText(text, file.string(), assetFolder);
}

engine::SceneBuilder LevelFromFile(std::filesystem::path file, std::filesystem::path assetFolder) {
    // Both paths are captured by value, since the builder is called after this function has
    // returned. The file is read when the builder runs, so a change to it shows the next time the
    // level is built.
    return [file = std::move(file), assetFolder = std::move(assetFolder)](engine::Scene& scene) {
        try {
            engine::BuildSceneFromText(scene, ExpandLevelFile(file, assetFolder).dump(), file.string());
        } catch (const LevelFileError& e) {
            // Callers of a scene builder meet the engine's own error type and need not know that
            // the scene came from TOML.
            throw engine::SceneFileError(e.what());
        }
    };
}

}  // namespace game
