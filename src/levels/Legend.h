#pragma once
// The legend: what the letters of a plan stand for. The default legend, the roster set-up's
// letters, and the [legend] table that adds letters or changes them.
#include <map>

#include <toml++/toml.h>

#include "levels/LevelDescription.h"
#include "levels/TomlFields.h"

namespace game::levels {

// What the letters mean when a level does not say otherwise.
std::map<char, Letter> DefaultLegend();
// What the roster set-up adds to (or changes in) the default legend.
std::map<char, Letter> RosterLegend();

// Reads [legend] into `level.legend`, on top of what is there (the set-up's legend).
void ReadLegend(const TomlFields& r, const toml::table& legend, Level& level);

}  // namespace game::levels
