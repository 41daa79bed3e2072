/*
 * Sets up slot 3 of the door-pushing form, the component PoliceMan2 enables; its cellmate entry is
 * null.
 */
#include "enemies/attacking3.h"

namespace game {

attacking3::attacking3()
    : MeleeEnemy(MeleeForm::DoorPushing, 3,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking3::reflect(engine::Reflection<attacking3>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking3)

}  // namespace game
