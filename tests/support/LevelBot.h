#pragma once
// The autoplay bot lives with the levels (the level checker plays levels too).
#include "levels/LevelBot.h"

namespace testing_support {
using namespace game::autoplay;
}  // namespace testing_support
