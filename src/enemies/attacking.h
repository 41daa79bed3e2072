#pragma once
// Melee enemy of roster slot 1, door-pushing form (MeleeEnemy.h).
#include "enemies/MeleeEnemy.h"

namespace game {

class attacking final : public MeleeEnemy {
public:
    inline static float distance = 0;
    inline static bool b_enemychecker = false;
    inline static bool firstattack = false;
    inline static bool b_attackChecker = false;
    inline static int lifeCount = 0;

    attacking();
    static void reflect(engine::Reflection<attacking>& r);
};

}  // namespace game
