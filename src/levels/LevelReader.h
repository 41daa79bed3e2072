#pragma once
// The level format's reader: a level file's TOML into the plain description of the level. Every
// fault goes to `errors`; what is read of a faulty file is not fit to build.
#include <toml++/toml.h>

#include "levels/LevelDescription.h"
#include "levels/LevelErrors.h"

namespace game::levels {

Level ReadLevel(const toml::table& doc, LevelErrors& errors);

}  // namespace game::levels
