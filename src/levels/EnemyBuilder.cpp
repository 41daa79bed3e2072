/*
 * Turns the foes of a level's plan into scene objects. Joystick foes become template placements as
 * soon as their letter is read, while spawn points, roster enemies and waypoints are only
 * collected in the LevelBuild and give back null. The roster and spawner builders read those
 * collections, so the noting must be finished before they run. Spawners refer to enemy kinds by
 * path, under the names that the template builder gives them.
 */
#include "levels/EnemyBuilder.h"

namespace game::levels {

namespace {
// Slot 1 carries no number: slots 1, 2 and 3 give "attacking", "attacking2" and "attacking3".
std::string MemberClass(int slot) { return slot == 1 ? "attacking" : "attacking" + std::to_string(slot); }
}  // namespace

// The roster hero's fields and paths are built from this name too, so the enemy objects must keep
// to it.
std::string RosterSlotName(int slot) { return "Enemy" + std::to_string(slot); }

json PlaceEnemy(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    const EnemyKind& kind = b.level.enemyKinds.at(l.templ);  // the reader checked it is there
    // Lives of 0 on the letter mean the kind's own count.
    json controller = Comp("EnemyController", {{"enemylifecount", l.lives ? l.lives : kind.lives}}, l.awake);
    json o = {{"template", "JoystickEnemy"}, {"name", b.Unique(l.name.empty() ? l.templ : l.name)},
              {"position", b.Position(static_cast<double>(row), static_cast<double>(col), 0.05)},
              {"components", json::array({controller})}};
    o["tag"] = l.tag.empty() ? kind.tag : l.tag;
    return o;
}

// Only the exact tag "CellMate" goes to the cellmate points; a point with any other tag joins the
// police points.
json NoteSpawnPoint(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    json o = Obj(b.Unique(l.name.empty() ? l.tag : l.name), b.Position(static_cast<double>(row), static_cast<double>(col), 0));
    o["tag"] = l.tag;
    (l.tag == "CellMate" ? b.cellMatePoints : b.policePoints).push_back(std::move(o));
    return nullptr;
}

json NoteRosterEnemy(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    // Keyed by slot: a second enemy noted for the same slot would replace the first.
    b.rosterEnemies[l.slot] = {b.Position(static_cast<double>(row), static_cast<double>(col), 0.05), l.awake, l.hidden,
                               b.level.CellAt(row, col)};
    return nullptr;
}

json NoteWaypoint(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    // Waypoints are patrolled in the order they are noted, since their place in this list becomes
    // their point number.
    b.waypoints[l.slot].push_back(b.Position(static_cast<double>(row), static_cast<double>(col), 0.05));
    return nullptr;
}

// One melee enemy per slot, named as the roster names it, with its member switched off for the
// scene's set-up to switch on, and its patrol path: where it stands, then its waypoints.
void BuildRosterEnemies(LevelBuild& b) {
    for (auto& [slot, place] : b.rosterEnemies) {
        const std::string name = RosterSlotName(slot);
        json path = Obj(name + " path");
        // With two waypoints, slot 2 gets "Enemy2 path" holding point0, point1 and point2; with
        // none, point0 alone.
        AddChild(path, Obj("point0", place.at));
        auto points = b.waypoints.find(slot);
        if (points != b.waypoints.end())
            for (std::size_t i = 0; i < points->second.size(); ++i)
                AddChild(path, Obj("point" + std::to_string(i + 1), points->second[i]));
        b.AddObject(std::move(path));
        json member = Comp(MemberClass(slot),
                           {{"hero", Path("Player")}, {"mainCamera", Path("Main Camera")}, {"raycube", Path(name + "/raycube")},
                            {"speed", b.level.rosterSpeed}, {"attacksound", "punch"}, {"hitsound", "hit"}},
                           place.awake);
        json enemy = {{"template", "MeleeEnemy"}, {"name", name}, {"position", place.at},
                      {"components", json::array({member, Comp("CharterScript", {{"pathsGiven", Path(name + " path")}})})}};
        if (place.hidden) enemy["active"] = false;
        b.AddObject(std::move(enemy), place.from);
    }
}

// The enemy kinds the spawners copy, under the frame's inactive "Enemies templates".
void BuildEnemyTemplates(LevelBuild& b) {
    json& templates = b.Need("Enemies templates");
    templates["children"] = json::array();
    for (auto& [name, kind] : b.level.enemyKinds)
        templates["children"].push_back({{"template", "JoystickEnemy"}, {"name", name}, {"tag", kind.tag},
                                         {"components", json::array({Comp("EnemyController", {{"enemylifecount", kind.lives}})})}});
}

void BuildSpawners(LevelBuild& b) {
    json& camera = b.Need("Main Camera");
    for (const Spawner& s : b.level.spawners) {
        json& c = Component(camera, s.type);
        c["fields"].update(s.fields);
        // The list replaces an "enemies" value from the spawner's fields; when it is empty, that
        // value stays.
        if (!s.enemies.empty()) {
            c["fields"]["enemies"] = json::array();
            for (auto& e : s.enemies) c["fields"]["enemies"].push_back(Path("Enemies templates/" + e));
        }
    }
    auto points = [&](const char* root, const std::vector<json>& mine) {
        // With no points noted, the root keeps the children it has; otherwise they are all
        // replaced.
        if (mine.empty()) return;
        json& o = b.Need(root);
        o["children"] = json::array();
        for (auto& p : mine) o["children"].push_back(p);
    };
    points("CellMate points", b.cellMatePoints);
    points("PolicePos points", b.policePoints);
}

}  // namespace game::levels
