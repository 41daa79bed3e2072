/*
 * Sets up the shared melee enemy for slot 7, whose static state the base reaches through these
 * pointers.
 */
#include "enemies/attacking7.h"

namespace game {

attacking7::attacking7()
    : MeleeEnemy(MeleeForm::Cellmate, 7,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, &cellmate}) {
    speed = 1;
}

void attacking7::reflect(engine::Reflection<attacking7>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking7)

}  // namespace game
