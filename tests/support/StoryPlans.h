#pragma once
// The story levels' plans live with the levels (the level checker plays them too).
#include <ostream>

#include "levels/StoryPlans.h"
#include "support/LevelBot.h"

namespace game::autoplay {
// Tests over every story run print a run by its name.
inline void PrintTo(const StoryRun& run, std::ostream* os) { *os << run.name; }
}  // namespace game::autoplay
