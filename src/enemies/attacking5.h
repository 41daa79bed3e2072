#pragma once
// Melee enemy of roster slot 5, cellmate form (MeleeEnemy.h).
#include "enemies/MeleeEnemy.h"

namespace game {

class attacking5 final : public MeleeEnemy {
public:
    inline static float distance = 0;
    inline static bool b_enemychecker = false;
    inline static bool firstattack = false;
    inline static bool b_attackChecker = false;
    inline static int lifeCount = 0;
    inline static bool cellmate = false;

    attacking5();
    static void reflect(engine::Reflection<attacking5>& r);
};

}  // namespace game
