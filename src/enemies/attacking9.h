#pragma once
// Melee enemy of roster slot 9, door-pushing form (MeleeEnemy.h).
#include "enemies/MeleeEnemy.h"

namespace game {

class attacking9 final : public MeleeEnemy {
public:
    inline static float distance = 0;
    inline static bool b_enemychecker = false;
    inline static bool firstattack = false;
    inline static bool b_attackChecker = false;
    inline static int lifeCount = 0;

    attacking9();
    static void reflect(engine::Reflection<attacking9>& r);
};

}  // namespace game
