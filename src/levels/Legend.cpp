/*
 * Builds the map from plan letters to Letter records that a level is read with. DefaultLegend and
 * RosterLegend supply ready-made entries, and ReadLegend lays the file's own tables over whatever
 * level.legend already holds. Each table goes through ReadLetter, which starts from the letter's
 * present meaning, overrides what the table gives and leaves wall height, door swing and prop keys
 * to small helpers. The kind is settled first, because the helpers and the closing checks depend
 * on it. Problems are handed to r.Error together with the node at fault.
 */
#include "levels/Legend.h"

#include <optional>

#include "combat/RosterSlots.h"
#include "levels/PropCatalog.h"

namespace game::levels {

namespace {

// The words a file may give as "kind", matched exactly, case included. The unknown-kind message in
// ReadLetter spells out the same list by hand, so a new kind has to be added in both places.
const std::map<std::string, Kind> kKinds = {
    {"floor", Kind::Floor}, {"cell", Kind::Cell},     {"wall", Kind::Wall},     {"breakable", Kind::Breakable},
    {"door", Kind::Door},   {"spawn", Kind::Spawn},   {"pickup", Kind::Pickup}, {"enemy", Kind::Enemy},
    {"marker", Kind::Marker}, {"hero", Kind::Hero},   {"roster", Kind::Roster}, {"waypoint", Kind::Waypoint},
    {"prop", Kind::Prop}};

// A wall letter may stand lower (or higher) than the level's walls: a parapet, a railing.
void ReadWallHeight(const TomlFields& r, const toml::table& t, Letter& letter, const std::string& where) {
    // Without the key the letter keeps the height it came with.
    if (!t.contains("height")) return;
    if (letter.kind != Kind::Wall && letter.kind != Kind::Breakable) {
        r.Error(t.get("height"), where + ": \"height\" is for a wall or breakable wall");
        return;
    }
    letter.height = r.Number(t, "height", letter.height, 0.1, 20);
}

// A hinged door swings south (west in a wall along z) unless `swing = "north"` (east).
void ReadSwing(const TomlFields& r, const toml::table& t, Letter& letter, const std::string& where) {
    const toml::node* n = t.get("swing");
    if (!n) return;
    // A value that is not a string gives an empty optional and ends in the same error as a wrong
    // word.
    const std::optional<std::string> swing = n->value<std::string>();
    if (!swing || (*swing != "north" && *swing != "south")) {
        r.Error(n, where + ": \"swing\" is \"north\" or \"south\"");
        return;
    }
    letter.swingNorth = *swing == "north";
    // Giving a swing implies a hinge. ReadLetter reads "hinged" before calling this, so a valid
    // swing wins even over hinged = false in the same table.
    letter.hinged = true;
}

// A prop letter names its kind of prop; it may turn it and stand it on a cell's floor.
void ReadProp(const TomlFields& r, const toml::table& t, Letter& letter, const std::string& where) {
    if (letter.kind != Kind::Prop) {
        // On any other kind, each stray prop key is reported at its own node and its value is not
        // read.
        for (const char* key : {"prop", "turn", "floor"})
            if (const toml::node* n = t.get(key)) r.Error(n, where + ": \"" + key + "\" is for a prop");
        return;
    }
    letter.prop = r.String(t, "prop", letter.prop);
    // An inherited prop name satisfies this, so a table that only changes the turn of a known prop
    // letter need not name the prop again.
    if (letter.prop.empty()) r.Error(&t, where + ": a prop needs a \"prop\" (" + PropKindList() + ")");
    else if (!FindPropKind(letter.prop))
        r.Error(t.contains("prop") ? t.get("prop") : &t, where + ": unknown prop \"" + letter.prop + "\" (" + PropKindList() + ")");
    if (t.contains("turn")) {
        letter.turn = r.Number(t, "turn", letter.turn, -360, 360);
        // Records that the file set the turn, so that an explicit turn = 0 can be told from no
        // turn at all.
        letter.turnGiven = true;
    }
    if (const toml::node* n = t.get("floor")) {
        const std::optional<std::string> floor = n->value<std::string>();
        if (!floor || (*floor != "floor" && *floor != "cell")) r.Error(n, where + ": \"floor\" is \"floor\" or \"cell\"");
        else letter.cellFloor = *floor == "cell";
    }
}

// `base` is a copy of what the letter means so far. Each read passes the current value as its
// fallback, so a table needs to hold only what it changes.
Letter ReadLetter(const TomlFields& r, const toml::table& t, Letter base, const std::string& where) {
    // The list holds the keys read here and in the three helpers; a newly read key has to join it.
    r.Only(t, {"kind", "name", "tag", "material", "template", "hidden", "awake", "lives", "slot", "thickness", "hinged", "swing", "height", "prop", "turn", "floor", "label"}, where);
    // Changing the kind drops everything inherited: '#' turned into a door loses the name "Wall"
    // and the material "Concrete", and must then give a name of its own. Repeating the same kind
    // keeps the inherited fields.
    if (const toml::node* k = t.get("kind")) {
        auto it = k->is_string() ? kKinds.find(k->as_string()->get()) : kKinds.end();
        if (!k->is_string()) r.Error(k, "\"kind\" must be a string");
        else if (it == kKinds.end())
            r.Error(k, "unknown kind \"" + k->as_string()->get() +
                           "\" (floor, cell, wall, breakable, door, spawn, pickup, enemy, marker, hero, roster, waypoint or prop)");
        else if (it->second != base.kind) base = Letter{it->second};
    } else if (base.name.empty() && base.kind == Kind::Floor && !t.empty()) {
        // An unnamed floor counts as a letter without a meaning yet, so even '.' must state kind =
        // "floor" when its table changes something. An empty table passes as plain floor.
        r.Error(&t, where + " needs a \"kind\"");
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
    ReadProp(r, t, base, where);
    base.lives = static_cast<int>(r.Number(t, "lives", base.lives, 0, 100));
    base.label = r.String(t, "label", base.label);
    if (!base.label.empty() && base.kind != Kind::Marker) r.Error(&t, where + ": only a marker carries a \"label\"");
    if (base.kind == Kind::Spawn && base.tag != "CellMate" && base.tag != "PolicePos")
        r.Error(&t, where + ": a spawn point is tagged \"CellMate\" or \"PolicePos\"");
    if (base.kind == Kind::Enemy && base.templ.empty()) r.Error(&t, where + ": an enemy needs a \"template\"");
    base.slot = static_cast<int>(r.Number(t, "slot", base.slot, 1, kStruckSlots));
    // A slot still below 1 means neither the table nor the inherited letter gave one.
    if ((base.kind == Kind::Roster || base.kind == Kind::Waypoint) && base.slot < 1)
        r.Error(&t, where + ": a roster enemy or waypoint needs a \"slot\" from 1 to " + std::to_string(kStruckSlots));
    // Tested after inheritance, so a table may recolour 'K' without repeating its name.
    if ((base.kind == Kind::Pickup || base.kind == Kind::Marker || base.kind == Kind::Door) && base.name.empty())
        r.Error(&t, where + " needs a \"name\"");
    base.at = TomlFields::At(&t);
    return base;
}

}  // namespace

std::map<char, Letter> DefaultLegend() {
    // The braces fill Letter's fields by position, starting with kind, name, tag, material and
    // template; reordering the struct's fields would silently shift these rows.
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

// The roster enemies of slots 1 to 9, the lock, and the lower-case "cash" the roster's pickup
// rules look for.
std::map<char, Letter> RosterLegend() {
    std::map<char, Letter> legend;
    // A legend key is one character, so the digits '1' to '9' are as far as this scheme goes.
    for (int n = 1; n <= 9; ++n) {
        Letter l{Kind::Roster};
        l.slot = n;
        legend[static_cast<char>('0' + n)] = l;
    }
    legend['O'] = {Kind::Door, "Lock door", "DoorKey", "Steel"};
    legend['$'] = {Kind::Pickup, "cash", "Cash", "Cash", "", true};
    return legend;
}

// level.roster must be decided before this runs, since the hinge check reads it.
void ReadLegend(const TomlFields& r, const toml::table& legend, Level& level) {
    for (auto& [key, node] : legend) {
        const std::string letter(key.str());
        // The size is in bytes, so a character that takes several bytes in UTF-8 is refused too.
        if (letter.size() != 1 || letter[0] == ' ') {
            r.Error(&node, "a legend key is one printable character, not \"" + letter + "\"");
            continue;
        }
        if (!node.is_table()) {
            r.Error(&node, "legend \"" + letter + "\" must be a table");
            continue;
        }
        auto base = level.legend.count(letter[0]) ? level.legend[letter[0]] : Letter{};
        const Letter& l = level.legend[letter[0]] = ReadLetter(r, *node.as_table(), base, "legend \"" + letter + "\"");
        // Only the roster's tagged doors hang on a hinge (the cell bars always do).
        if (l.hinged && (!level.roster || l.kind != Kind::Door || l.tag.empty()))
            r.Error(&node, "legend \"" + letter + "\": only a tagged door of the roster set-up may be hinged");
    }
}

}  // namespace game::levels
