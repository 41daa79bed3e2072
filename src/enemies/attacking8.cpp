/*
 * Sets up the shared melee enemy for slot 8: door-pushing form, so the cellmate pointer is null.
 */
#include "enemies/attacking8.h"

namespace game {

attacking8::attacking8()
    : MeleeEnemy(MeleeForm::DoorPushing, 8,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking8::reflect(engine::Reflection<attacking8>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking8)

}  // namespace game
