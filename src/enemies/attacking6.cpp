/*
 * Sets up the shared melee enemy for slot 6: cellmate form, speed 1, with its cellmate flag passed
 * along.
 */
#include "enemies/attacking6.h"

namespace game {

attacking6::attacking6()
    : MeleeEnemy(MeleeForm::Cellmate, 6,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, &cellmate}) {
    speed = 1;
}

void attacking6::reflect(engine::Reflection<attacking6>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking6)

}  // namespace game
