/*
 * Sets up the shared melee enemy for slot 9: door-pushing form, speed 4 and a null cellmate
 * pointer.
 */
#include "enemies/attacking9.h"

namespace game {

attacking9::attacking9()
    : MeleeEnemy(MeleeForm::DoorPushing, 9,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking9::reflect(engine::Reflection<attacking9>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking9)

}  // namespace game
