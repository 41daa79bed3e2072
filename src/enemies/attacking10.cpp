/*
 * Hands the shared melee code slot 10 and the addresses of its state fields; the cellmate entry is
 * null.
 */
#include "enemies/attacking10.h"

namespace game {

attacking10::attacking10()
    : MeleeEnemy(MeleeForm::DoorPushing, 10,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking10::reflect(engine::Reflection<attacking10>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking10)

}  // namespace game
