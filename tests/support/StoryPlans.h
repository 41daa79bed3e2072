#pragma once
// The story levels' plans live with the levels (the level checker plays them too).
#include "levels/StoryPlans.h"
#include "support/LevelBot.h"
