#pragma once
// Enemies: the foes of the plan, the kinds the wave spawners copy, the spawners' settings and
// spawn points, and the roster set-up's melee enemies in their slots with their patrol paths.
#include "levels/LevelBuild.h"

namespace game::levels {

json PlaceEnemy(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
// Spawn points, roster enemies and waypoints are only noted where they stand, for the builders below.
json NoteSpawnPoint(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
json NoteRosterEnemy(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);
json NoteWaypoint(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);

void BuildRosterEnemies(LevelBuild& build);
void BuildEnemyTemplates(LevelBuild& build);
void BuildSpawners(LevelBuild& build);

std::string RosterSlotName(int slot);

}  // namespace game::levels
