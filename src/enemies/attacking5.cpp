/*
 * Sets up the shared melee enemy for slot 5, lending it the class's static state, cellmate flag
 * included.
 */
#include "enemies/attacking5.h"

namespace game {

attacking5::attacking5()
    : MeleeEnemy(MeleeForm::Cellmate, 5,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, &cellmate}) {
    speed = 1;
}

void attacking5::reflect(engine::Reflection<attacking5>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking5)

}  // namespace game
