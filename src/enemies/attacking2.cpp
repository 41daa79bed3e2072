/*
 * Sets up the cellmate form in slot 2, also passing the address of the cellmate flag that
 * PoliceMan polls.
 */
#include "enemies/attacking2.h"

namespace game {

attacking2::attacking2()
    : MeleeEnemy(MeleeForm::Cellmate, 2,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, &cellmate}) {
    speed = 1;
}

void attacking2::reflect(engine::Reflection<attacking2>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking2)

}  // namespace game
