/*
 * Hands the shared melee code slot 11 and its state fields' addresses, with null for the cellmate
 * flag.
 */
#include "enemies/attacking11.h"

namespace game {

attacking11::attacking11()
    : MeleeEnemy(MeleeForm::DoorPushing, 11,
                 {&distance, &b_enemychecker, &firstattack, &b_attackChecker, &lifeCount, nullptr}) {
    speed = 4;
}

void attacking11::reflect(engine::Reflection<attacking11>& r) { reflectMember(r); }
REGISTER_COMPONENT(attacking11)

}  // namespace game
