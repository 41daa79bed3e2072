#include "levels/LevelBuilders.h"

#include <map>

#include "levels/CameraBuilder.h"
#include "levels/EnemyBuilder.h"
#include "levels/HeroBuilder.h"
#include "levels/HudBuilder.h"
#include "levels/ItemBuilder.h"
#include "levels/MinimapBuilder.h"
#include "levels/PropBuilder.h"
#include "levels/StructureBuilder.h"

namespace game::levels {

namespace {

// What each kind of plan letter puts in its cell: an object for the scene, or nothing (null) when
// it only notes its place for a later builder. Floor, cell floor and walls are built whole.
using Placer = json (*)(const Letter&, std::size_t row, std::size_t col, LevelBuild&);
const std::map<Kind, Placer> kPlacers = {
    {Kind::Hero, NoteHeroStart},         {Kind::Roster, NoteRosterEnemy},    {Kind::Waypoint, NoteWaypoint},
    {Kind::Spawn, NoteSpawnPoint},       {Kind::Breakable, PlaceBreakableWall}, {Kind::Door, PlaceDoor},
    {Kind::Pickup, PlacePickup},         {Kind::Enemy, PlaceEnemy},          {Kind::Marker, PlaceMarker},        {Kind::Prop, PlaceProp},
};

// The plan's letters in reading order, each placed by its kind's placer.
void PlacePlan(LevelBuild& b) {
    for (std::size_t row = 0; row < b.grid.height(); ++row)
        for (std::size_t col = 0; col < b.grid.width(); ++col) {
            const Letter* l = b.grid.LetterAt(row, col);
            auto placer = l ? kPlacers.find(l->kind) : kPlacers.end();
            if (placer == kPlacers.end()) continue;
            json o = placer->second(*l, row, col, b);
            if (o.is_null()) continue;
            if (!l->tag.empty() && l->kind != Kind::Enemy) o["tag"] = l->tag;
            if (l->hidden) o["active"] = false;
            b.AddObject(std::move(o), b.level.CellAt(row, col));
        }
}

// The [[objects]] go in with the plan's objects, so that the hero's references may name them.
void AddExtraObjects(LevelBuild& b) {
    for (const ExtraObject& o : b.level.objects) b.AddObject(o.object, o.at);
}

enum class Setup { Any, Joystick, Roster };

struct Builder {
    Setup setup;
    void (*build)(LevelBuild&);
};

// In this order: the hero's references need the plan's objects; the roster's items look for the
// buttons and enemies; the camera anchor goes on the finished hero; the layers come last.
constexpr Builder kBuilders[] = {
    {Setup::Any, BuildFloor},
    {Setup::Any, BuildWalls},
    {Setup::Any, PlacePlan},
    {Setup::Any, AddExtraObjects},
    {Setup::Any, BuildProps},
    {Setup::Any, BuildCameras},
    {Setup::Any, DressDialogs},
    {Setup::Any, BuildHud},
    {Setup::Any, BuildMinimap},
    {Setup::Roster, BuildRosterControls},
    {Setup::Roster, BuildRosterHero},
    {Setup::Roster, BuildRosterEnemies},
    {Setup::Roster, BuildRosterItems},
    {Setup::Roster, GiveRosterTools},
    {Setup::Joystick, BuildJoystickControls},
    {Setup::Joystick, BuildJoystickHero},
    {Setup::Any, AnchorCameraOnHero},
    {Setup::Any, BuildEnemyTemplates},
    {Setup::Any, BuildSpawners},
    {Setup::Any, BuildIntro},
    {Setup::Any, BuildGoalPointer},
    {Setup::Roster, LinkRosterAlarm},
    {Setup::Any, PutUiOnItsLayer},
    {Setup::Any, StandInForTheHero},  // a world figure under the intro's card: after the UI's layers
};

}  // namespace

void BuildLevel(LevelBuild& build) {
    const Setup mine = build.level.roster ? Setup::Roster : Setup::Joystick;
    for (const Builder& b : kBuilders)
        if (b.setup == Setup::Any || b.setup == mine) b.build(build);
}

}  // namespace game::levels
