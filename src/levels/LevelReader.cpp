/*
 * Fills a Level from a parsed TOML document, table by table, and sends faults to a shared
 * LevelErrors instead of stopping at the first. A faulty value is skipped or gives way to a
 * fallback, and reading goes on, so the Level may be used only after the caller has found the
 * errors empty. The tables depend on each other: the set-up decides the roster flag and adds
 * legend letters, and the templates are the names spawners may use. CheckPlan therefore comes last
 * and compares the plan's letters with what the other readers left in the Level.
 */
#include "levels/LevelReader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "combat/RosterSlots.h"
#include "levels/Legend.h"
#include "levels/PropCatalog.h"
#include "levels/TomlFields.h"

namespace game::levels {

namespace {

using nlohmann::json;

// [level] setup: "joystick" (the default) or "roster"; the roster set-up adds its legend letters.
void ReadSetup(const TomlFields& r, const toml::table& t, Level& level) {
    const std::string setup = r.String(t, "setup", "joystick");
    if (setup != "joystick" && setup != "roster") r.Error(t.get("setup"), "unknown setup \"" + setup + "\" (joystick or roster)");
    // An unknown set-up is reported and then read on as the joystick one. The roster letters are
    // written over the legend as it stands, so they replace default letters of the same character.
    level.roster = setup == "roster";
    if (level.roster)
        for (auto& [letter, meaning] : RosterLegend()) level.legend[letter] = meaning;
}

void ReadLevelTable(const TomlFields& r, const toml::table& t, Level& level) {
    r.Only(t, {"intro", "typing", "tile", "wall_height", "frame", "setup"}, "[level]");
    ReadSetup(r, t, level);
    level.intro = static_cast<float>(r.Number(t, "intro", level.intro, 0, 60));
    // The other numbers here pass the field's present value as their fallback. Typing is assigned
    // only when the key is there, so a level without it keeps the Level's own initial value and
    // not 0.03.
    if (t.contains("typing")) level.typing = static_cast<float>(r.Number(t, "typing", 0.03, 0.005, 0.5));
    level.tile = static_cast<float>(r.Number(t, "tile", level.tile, 0.5, 10));
    level.wallHeight = static_cast<float>(r.Number(t, "wall_height", level.wallHeight, 0.5, 20));
    level.frame = r.String(t, "frame", level.frame);
}

// [camera] sky = [r, g, b]: the colour behind everything, an open sky for a level out of doors.
void ReadSky(const TomlFields& r, const toml::table& t, Level& level) {
    const toml::node* n = t.get("sky");
    if (!n) return;
    const std::string what = "\"sky\" is a colour: [red, green, blue], each from 0 to 1";
    const toml::array* rgb = n->as_array();
    if (!rgb || rgb->size() != 3) return r.Error(n, what);
    json colour = json::array();
    for (const toml::node& c : *rgb) {
        const std::optional<double> v = c.value<double>();
        // The range test is written as a negated "inside" so that nan, which TOML allows and which
        // fails both comparisons, is refused too. Returning here leaves level.sky as it was, since
        // the colour is stored only once all three parts are good.
        if (!v || !(*v >= 0 && *v <= 1)) return r.Error(&c, what);
        colour.push_back(*v);
    }
    // The stored colour has four parts, the last fixed at 1: [0.5, 0.7, 1] is kept as [0.5, 0.7,
    // 1, 1].
    colour.push_back(1);
    level.sky = std::move(colour);
}

void ReadCamera(const TomlFields& r, const toml::table& t, Level& level) {
    r.Only(t, {"distance", "height", "sky"}, "[camera]");
    ReadSky(r, t, level);
    level.cameraDistance = static_cast<float>(r.Number(t, "distance", level.cameraDistance, 0, 100));
    level.cameraHeight = static_cast<float>(r.Number(t, "height", level.cameraHeight, 0, 100));
}

void ReadTemplates(const TomlFields& r, const toml::table& t, Level& level) {
    for (auto& [name, node] : t) {
        const std::string where = "[templates." + std::string(name.str()) + "]";
        if (!node.is_table()) {
            r.Error(&node, where + " must be a table");
            continue;
        }
        r.Only(*node.as_table(), {"tag", "lives"}, where);
        // An empty table is a valid template: it gets the tag "Enemy" and 3 lives. The cast to int
        // drops a fraction, so 2.5 lives would count as 2.
        level.enemyKinds[std::string(name.str())] = {r.String(*node.as_table(), "tag", "Enemy"),
                                                     static_cast<int>(r.Number(*node.as_table(), "lives", 3, 1, 100))};
    }
}

// The wave spawners' settings a level may give, each a whole number, a number or a switch.
struct SpawnerField {
    enum class Type { Whole, Number, Switch } type;
    double max;
};
// The keys double as the list of settings ReadSpawners accepts. The 0 given for the switch is
// never used, because ReadSpawnerField returns before it looks at the maximum.
const std::map<std::string, SpawnerField> kSpawnerFields = {{"eneCount", {SpawnerField::Type::Whole, 1000}},
                                                            {"startWait", {SpawnerField::Type::Whole, 3600}},
                                                            {"spawnWait", {SpawnerField::Type::Number, 3600}},
                                                            {"waveWait", {SpawnerField::Type::Whole, 3600}},
                                                            {"randomSpawnPositions", {SpawnerField::Type::Switch, 0}}};

void ReadSpawnerField(const TomlFields& r, const std::string& key, const toml::node& value, Spawner& s) {
    // The key must be in the table, or at() throws std::out_of_range; ReadSpawners checks that
    // before calling.
    const SpawnerField& f = kSpawnerFields.at(key);
    if (f.type == SpawnerField::Type::Switch) {
        if (value.is_boolean()) s.fields[key] = value.as_boolean()->get();
        else r.Error(&value, "\"" + key + "\" must be true or false");
        return;
    }
    const std::string range = " from 0 to " + TomlFields::Format(f.max);
    // Whole numbers are accepted for both number types and stored as integers. A value with a
    // decimal point passes only for Type::Number: spawnWait may be 2 or 2.5, while startWait = 2.0
    // is refused although its value is whole. Both ends of the range are allowed.
    if (value.is_integer() && value.as_integer()->get() >= 0 && value.as_integer()->get() <= f.max) {
        s.fields[key] = value.as_integer()->get();
    } else if (value.is_floating_point() && f.type == SpawnerField::Type::Number && value.as_floating_point()->get() >= 0 &&
               value.as_floating_point()->get() <= f.max) {
        s.fields[key] = value.as_floating_point()->get();
    } else {
        r.Error(&value, "\"" + key + "\" must be a " + (f.type == SpawnerField::Type::Whole ? "whole " : "") + "number" + range);
    }
}

void ReadSpawners(const TomlFields& r, const toml::table& t, Level& level) {
    for (auto& [name, node] : t) {
        const std::string type(name.str()), where = "[spawners." + type + "]";
        // The type is checked before the table's contents, so an unknown spawner gives one error
        // and not a further one for each key in it.
        if (type != "EnemySpawner" && type != "EnemySpawner2") {
            r.Error(&node, "unknown spawner \"" + type + "\" (EnemySpawner or EnemySpawner2)");
            continue;
        }
        if (!node.is_table()) {
            r.Error(&node, where + " must be a table");
            continue;
        }
        Spawner s;
        s.type = type;
        for (auto& [key, value] : *node.as_table()) {
            const std::string k(key.str());
            if (k == "enemies") {
                if (!value.is_array()) {
                    r.Error(&value, "\"enemies\" must be a list of template names");
                    continue;
                }
                for (auto& e : *value.as_array()) {
                    // Names are looked up in level.enemyKinds, so the templates must have been
                    // read already. A wrong entry is reported at its own place and left out, while
                    // the rest of the list is still checked.
                    if (!e.is_string() || !level.enemyKinds.count(e.as_string()->get()))
                        r.Error(&e, "\"enemies\" names a template of [templates] (" +
                                        std::string(e.is_string() ? e.as_string()->get() : "not a string") + ")");
                    else s.enemies.push_back(e.as_string()->get());
                }
            } else if (kSpawnerFields.count(k)) {
                ReadSpawnerField(r, k, value, s);
            } else {
                r.Error(&value, "unknown key \"" + k + "\" in " + where);
            }
        }
        level.spawners.push_back(std::move(s));
    }
}

// A list of names, each one of `allowed`.
std::vector<std::string> ReadNames(const TomlFields& r, const toml::node& node, const std::vector<std::string>& allowed,
                                   const std::string& what) {
    // The result keeps the file's order and any repeats. It holds only the allowed names, so it
    // can be shorter than the list in the file, or empty, once a fault has been reported.
    std::vector<std::string> names;
    if (!node.is_array()) {
        r.Error(&node, what);
        return names;
    }
    for (auto& e : *node.as_array()) {
        if (!e.is_string() || std::find(allowed.begin(), allowed.end(), e.as_string()->get()) == allowed.end())
            r.Error(&e, what);
        else names.push_back(e.as_string()->get());
    }
    return names;
}

void ReadRoster(const TomlFields& r, const toml::table& t, Level& level) {
    // Reading goes on after this error, so faults inside the table are reported in the same run.
    // The test relies on the [level] table having been read first.
    if (!level.roster) r.Error(&t, "[roster] needs [level] setup = \"roster\"");
    r.Only(t, {"speed", "items"}, "[roster]");
    level.rosterSpeed = static_cast<float>(r.Number(t, "speed", level.rosterSpeed, 0, 20));
    // Without the key the Level's own items stay; with it they are replaced as a whole, even by an
    // empty list.
    if (const toml::node* items = t.get("items"))
        level.rosterItems = ReadNames(r, *items, kItemComponents, "\"items\" is a list of Items, RodItem, KeyItem, HammerItem, CashItem");
}

void ReadHero(const TomlFields& r, const toml::table& t, Level& level) {
    for (auto& [key, node] : t) {
        const std::string field(key.str());
        if (field == "tools") {
            level.tools = ReadNames(r, node, {"Rod", "WallBreak", "Key"}, "\"tools\" names Rod, WallBreak or Key");
        } else if (field == "facing") {
            // The number is read again by key from the whole table, so that the range check and
            // its message are the same as for other numbers.
            level.heroFacing = static_cast<float>(r.Number(t, "facing", level.heroFacing, -360, 360));
        } else if (!level.heroRefs.count(field)) {
            r.Error(&node, "unknown hero reference \"" + field + "\" (door, newmaindoor, loc, rod, hammer, wallbreak, notes, spotlightred)");
        } else if (!node.is_string()) {
            r.Error(&node, "a hero reference is an object name");
        } else {
            level.heroRefs[field] = node.as_string()->get();
            // The place is kept along with the name so that a later step can still point at this
            // line when the reference proves wrong.
            level.heroRefsAt[field] = TomlFields::At(&node);
        }
    }
}

void ReadObjects(const TomlFields& r, const toml::node& n, Level& level) {
    if (!n.is_array_of_tables()) return r.Error(&n, "[[objects]] are scene objects, each a table");
    for (const toml::node& o : *n.as_array()) {
        // as_table cannot be null here, because the list was found to hold tables only.
        const toml::table& t = *o.as_table();
        if (!t.contains("name") && !t.contains("template")) {
            r.Error(&o, "an object of [[objects]] needs a \"name\" or a \"template\"");
            continue;
        }
        // Either key is enough, but each one present must be a string. The loop does not stop at
        // the first wrong one, so an object with both wrong gets two errors and is then left out.
        bool named = true;
        for (const char* key : {"name", "template"})
            if (const toml::node* v = t.get(key); v && !v->is_string()) {
                r.Error(v, "an object's \"" + std::string(key) + "\" must be a string");
                named = false;
            }
        if (!named) continue;
        if (auto object = r.Json(o)) level.objects.push_back({std::move(*object), TomlFields::At(&o)});
    }
}

// [[props]]: props of the catalogue at places of the plan (rows and columns, which may fall between
// cells or beyond the plan's edges), turned about the vertical, raised or lowered, sized.
void ReadProps(const TomlFields& r, const toml::node& n, Level& level) {
    if (!n.is_array_of_tables()) return r.Error(&n, "[[props]] are tables, each a prop and where it stands");
    for (const toml::node& o : *n.as_array()) {
        const toml::table& t = *o.as_table();
        r.Only(t, {"prop", "at", "turn", "base", "scale", "solid"}, "a prop of [[props]]");
        PropPlacement p;
        p.at = TomlFields::At(&o);
        p.prop = r.String(t, "prop", "");
        // The empty fallback lets a missing "prop" and an empty one share this message. The branch
        // for unknown names is thus reached only with text to look up.
        if (p.prop.empty()) r.Error(&o, "a prop of [[props]] needs a \"prop\" (" + PropKindList() + ")");
        else if (!FindPropKind(p.prop)) r.Error(t.get("prop"), "unknown prop \"" + p.prop + "\" (" + PropKindList() + ")");
        // Gives either exactly count numbers or none. A missing key gives none without an error,
        // so a required key needs its own test. For "at", [2.5, 4] gives both numbers, while [2,
        // "x"] collects only one, and the size test below reports it; a number out of range or a
        // list of the wrong length ends there in the same way.
        const auto numbers = [&](const char* key, std::size_t count, double min, double max) -> std::vector<double> {
            const toml::node* v = t.get(key);
            if (!v) return {};
            const toml::array* a = v->as_array();
            std::vector<double> out;
            if (a && a->size() == count)
                for (const toml::node& e : *a)
                    if (std::optional<double> d = e.value<double>(); d && *d >= min && *d <= max) out.push_back(*d);
            if (out.size() != count) {
                r.Error(v, "a prop's \"" + std::string(key) + "\" is " + std::to_string(count) + " numbers from " +
                               TomlFields::Format(min) + " to " + TomlFields::Format(max));
                return {};
            }
            return out;
        };
        if (!t.contains("at")) r.Error(&o, "a prop of [[props]] needs \"at\" = [row, column]");
        // An empty result leaves row and column at the placement's own defaults. The prop is still
        // added below, which does no harm as long as the caller stops on reported errors.
        if (const std::vector<double> at = numbers("at", 2, -1000, 1000); !at.empty()) p.row = at[0], p.col = at[1];
        p.turn = r.Number(t, "turn", 0, -360, 360);
        p.base = r.Number(t, "base", 0, -100, 100);
        p.solid = r.Bool(t, "solid", true);
        if (const std::vector<double> scale = numbers("scale", 3, 0.01, 1000); !scale.empty()) p.scale = scale;
        level.props.push_back(std::move(p));
    }
}

// The floor plan, one row per line, trailing blank rows left out.
void ReadPlan(const TomlFields& r, const toml::table& doc, Level& level) {
    const toml::node* planNode = doc.get("plan");
    // There is no node to point at when the table is absent, hence the null.
    if (!planNode) return r.Error(nullptr, "[plan] with the floor plan's \"rows\" is missing");
    const toml::table* planTable = r.Table(doc, "plan");
    if (!planTable) return;
    r.Only(*planTable, {"rows"}, "[plan]");
    const toml::node* plan = planTable->get("rows");
    if (!plan || !plan->is_string())
        return r.Error(plan ? plan : planTable, "[plan] needs \"rows\", the floor plan as a multi-line string");
    level.planAt = {plan->source().begin.line + 1, 1};  // a ''' string starts on the line after its quotes
    const std::string& text = plan->as_string()->get();
    std::size_t start = 0;
    // The test is "<=" so that the piece after the last line break counts as a row as well:
    // "H.\n..\n" gives "H.", ".." and "", and the loop below then drops the last. Blank rows at
    // the top or in the middle stay, because a row's index must keep matching its line in the
    // file.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string row = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // With Windows line ends each row would otherwise finish in a carriage return, which
        // CheckPlan would report as a letter missing from the legend.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        level.plan.push_back(row);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (!level.plan.empty() && level.plan.back().find_first_not_of(' ') == std::string::npos) level.plan.pop_back();
    if (level.plan.empty()) r.Error(plan, "the plan is empty");
}

// Every letter in the legend, one hero, roster letters only in the roster set-up, one enemy per
// roster slot and no waypoint of a slot without one.
void CheckPlan(LevelErrors& errors, const Level& level) {
    std::size_t heroes = 0;
    std::set<int> rosterSlots;
    // Holds the first waypoint seen for each slot, as emplace does not overwrite. A slot with
    // three waypoints and no enemy is therefore reported once, at the first of them in reading
    // order.
    std::map<int, SourcePos> waypoints;
    for (std::size_t row = 0; row < level.plan.size(); ++row)
        for (std::size_t col = 0; col < level.plan[row].size(); ++col) {
            const char c = level.plan[row][col];
            const SourcePos at = level.CellAt(row, col);
            if (c == ' ') continue;
            auto letter = level.legend.find(c);
            if (letter == level.legend.end()) {
                errors.Add(at, "letter '" + std::string(1, c) + "' is not in the legend");
                continue;
            }
            const Letter& l = letter->second;
            if (l.kind == Kind::Hero) ++heroes;
            // The template is checked for each cell, not for each legend entry: a letter whose
            // template is missing gives an error everywhere it stands, and none if the plan does
            // not use it.
            if (l.kind == Kind::Enemy && !level.enemyKinds.count(l.templ))
                errors.Add(at, "no template \"" + l.templ + "\" in [templates]");
            if (l.kind != Kind::Roster && l.kind != Kind::Waypoint) continue;
            // Outside the roster set-up the cell gets this error alone. Its slot is not recorded,
            // so the checks on slots do not report it a second time. In the roster set-up, insert
            // says whether the slot was still free, and the second enemy is the one reported.
            if (!level.roster) errors.Add(at, "roster enemies and waypoints need [level] setup = \"roster\"");
            else if (l.kind == Kind::Waypoint) waypoints.emplace(l.slot, at);
            else if (!rosterSlots.insert(l.slot).second)
                errors.Add(at, "slot " + std::to_string(l.slot) + " has a second roster enemy");
        }
    // This has to wait until the whole plan is scanned, since a waypoint may stand in a row above
    // its enemy.
    for (auto& [slot, at] : waypoints)
        if (!rosterSlots.count(slot)) errors.Add(at, "a waypoint of slot " + std::to_string(slot) + ", which has no roster enemy");
    // None and several are both faults. The error points at the start of the plan because no
    // single cell is to blame.
    if (heroes != 1)
        errors.Add(level.planAt, "the plan needs exactly one hero start ('H' or a letter of kind \"hero\"), not " + std::to_string(heroes));
}

}  // namespace

Level ReadLevel(const toml::table& doc, LevelErrors& errors) {
    const TomlFields r(errors);
    Level level;
    level.file = errors.file();
    // The default letters go in first, so that the set-up and the file's own [legend] work on top
    // of them.
    level.legend = DefaultLegend();
    r.Only(doc, {"level", "camera", "templates", "spawners", "hero", "legend", "plan", "roster", "objects", "props"}, "the level file");
    if (const toml::node* n = doc.get("objects")) ReadObjects(r, *n, level);
    if (const toml::node* n = doc.get("props")) ReadProps(r, *n, level);
    // [level] must precede [roster] and [legend], and [templates] must precede [spawners], because
    // the later readers use what the earlier ones stored. Objects and props use nothing from the
    // other tables, so their place does not matter.
    if (const toml::table* t = r.Table(doc, "level")) ReadLevelTable(r, *t, level);
    if (const toml::table* t = r.Table(doc, "camera")) ReadCamera(r, *t, level);
    if (const toml::table* t = r.Table(doc, "templates")) ReadTemplates(r, *t, level);
    if (const toml::table* t = r.Table(doc, "spawners")) ReadSpawners(r, *t, level);
    if (const toml::table* t = r.Table(doc, "roster")) ReadRoster(r, *t, level);
    if (const toml::table* t = r.Table(doc, "hero")) ReadHero(r, *t, level);
    if (const toml::table* t = r.Table(doc, "legend")) ReadLegend(r, *t, level);
    ReadPlan(r, doc, level);
    // An empty plan has been reported by ReadPlan already; checking it would only add an error
    // about the missing hero.
    if (!level.plan.empty()) CheckPlan(errors, level);
    return level;
}

}  // namespace game::levels
