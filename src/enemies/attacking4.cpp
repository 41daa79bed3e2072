/*
 * Sets up the shared melee enemy for slot 4: door-pushing form, speed 4 and no cellmate flag.
 */
#include "enemies/attacking4.h"

namespace game {

attacking4::attacking4()
    : MeleeEnemy(MeleeForm::DoorPushing, 4,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking4::reflect(engine::Reflection<attacking4>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking4)

}  // namespace game
