#pragma once
// Melee enemy of roster slot 7, cellmate form (MeleeEnemy.h).
#include "enemies/MeleeEnemy.h"

namespace game {

class attacking7 final : public MeleeEnemy {
public:
    inline static float distance = 0;
    inline static bool b_enemychecker = false;
    inline static bool firstattack = false;
    inline static bool b_attackChecker = false;
    inline static int lifeCount = 0;
    inline static bool cellmate = false;

    attacking7();
    static void reflect(engine::Reflection<attacking7>& r);
};

}  // namespace game
