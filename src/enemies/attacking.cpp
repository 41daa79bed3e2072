/*
 * Sets up the shared melee code with this class's static fields, so all its instances work on one
 * set.
 */
#include "enemies/attacking.h"

namespace game {

attacking::attacking()
    : MeleeEnemy(MeleeForm::DoorPushing, 1,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    // An inherited member cannot be named in the initializer list, so it is set here.
    speed = 4;
}

void attacking::reflect(engine::Reflection<attacking>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking)

}  // namespace game
